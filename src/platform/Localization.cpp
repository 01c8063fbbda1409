#include "platform/Localization.h"

namespace dv {

namespace {

// An empty value takes one space beside it along, so a text whose last or first
// parameter is left empty neither ends nor starts in a space, nor doubles one inside.
void RemoveEmptyParameter(std::string& text, std::size_t pos, std::size_t tokenSize) {
    const bool spaceBefore = pos > 0 && text[pos - 1] == ' ';
    const bool spaceAfter = pos + tokenSize < text.size() && text[pos + tokenSize] == ' ';
    if (spaceBefore && (spaceAfter || pos + tokenSize == text.size()))
        text.erase(pos - 1, tokenSize + 1);
    else if (spaceAfter && pos == 0)
        text.erase(pos, tokenSize + 1);
    else
        text.erase(pos, tokenSize);
}

}  // namespace

std::string Localization::Translate(const std::string& key, const std::map<std::string, std::string>& params) const {
    std::string text = Translate(key);
    for (const auto& [name, value] : params) {
        const std::string token = "{" + name + "}";
        if (value.empty()) {
            for (auto pos = text.find(token); pos != std::string::npos; pos = text.find(token))
                RemoveEmptyParameter(text, pos, token.size());
            continue;
        }
        for (auto pos = text.find(token); pos != std::string::npos; pos = text.find(token, pos + value.size()))
            text.replace(pos, token.size(), value);
    }
    return text;
}

}  // namespace dv
