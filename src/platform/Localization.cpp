#include "platform/Localization.h"

namespace dv {

std::string Localization::Translate(const std::string& key,
                                    const std::map<std::string, std::string>& params) const {
    std::string text = Translate(key);
    for (const auto& [name, value] : params) {
        const std::string token = "{" + name + "}";
        for (auto pos = text.find(token); pos != std::string::npos; pos = text.find(token, pos + value.size()))
            text.replace(pos, token.size(), value);
    }
    return text;
}

}  // namespace dv
