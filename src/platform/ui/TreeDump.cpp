/*
 * Builds a JSON picture of a subtree by recursion, one object for each node, children in drawing
 * order. Inactive children are kept with their flag false, while destroyed ones are left out.
 * Rects are read as stored, so lay out first to get current ones.
 */
#include "platform/ui/TreeDump.h"

#include "platform/Localization.h"
#include "platform/ui/Node.h"

namespace dv {

nlohmann::json DumpTree(const Node& node, const Localization& localization) {
    nlohmann::json dump;
    dump["name"] = node.Name();
    dump["active"] = node.IsActiveSelf();
    const TextPart* text = node.GetText();
    dump["text"] = text ? nlohmann::json(ShownText(*text, localization)) : nlohmann::json(nullptr);
    const ImagePart* image = node.GetImage();
    dump["image"] = image ? nlohmann::json(image->resource) : nlohmann::json(nullptr);
    dump["button"] = node.GetButton() != nullptr;
    const RectF& rect = node.CanvasRect();
    dump["rect"] = {rect.x, rect.y, rect.w, rect.h};
    dump["children"] = nlohmann::json::array();
    for (const Node* child : node.Children()) dump["children"].push_back(DumpTree(*child, localization));
    return dump;
}

}  // namespace dv
