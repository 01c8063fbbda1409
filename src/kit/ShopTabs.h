#pragma once

#include <string>

namespace dv {

class Node;

// Tabs of a shop panel, as the overlay's OpenTab wants them: each tab fills the body
// and holds its "Header" (the button, in a row along the top), its "Membrane" (dims the
// header while the tab is closed) and its "Panel" (the content, under the headers).
class ShopTabs {
public:
    static constexpr const char* kHeader = "Header";
    static constexpr float kHeaderWidth = 200;

    // The header's button is the caller's to bind. An open tab looks opened from the
    // first frame, before the shop's start opens it properly.
    static Node& AddTab(Node& body, std::string name, std::string titleKey, int index, bool open);
};

}  // namespace dv
