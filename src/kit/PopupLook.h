#pragma once

#include <functional>
#include <string>

namespace dv {

class Node;

// Every message and help popup shares one look: a panel with a title, a line or two
// of text and a close button. The popup's close button is its child "CloseButton";
// its texts are "Title" and "Text".
namespace popup_look {

inline constexpr float kWidth = 600;
inline constexpr float kHeight = 320;

// The panel itself, centred in parent: for popups the overlay's membrane dims behind.
Node& BuildPanel(Node& parent, std::string name, std::string titleKey, std::string textKey);
// A panel over a dimmed, press-catching screen: for popups that come to the front on
// their own, without the membrane. The panel is the child "Window".
Node& BuildModal(Node& parent, std::string name, std::string titleKey, std::string textKey);

// The green OK button centred along the bottom of a popup `width` x `height`; its action is
// the caller's.
Node& AddOkButton(Node& popup, float width, float height);

// The title along the top of a popup `width` wide and the cross at its right that closes it.
void AddTitleAndCross(Node& popup, float width, std::string titleKey, std::function<void()> close);

}  // namespace popup_look
}  // namespace dv
