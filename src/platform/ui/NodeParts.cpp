/*
 * Picks a label's string: a non-empty key wins even when plain text is set.
 */
#include "platform/ui/NodeParts.h"

#include "platform/Localization.h"

namespace dv {

std::string ShownText(const TextPart& text, const Localization& localization) {
    return text.key.empty() ? text.text : localization.Translate(text.key, text.params);
}

}  // namespace dv
