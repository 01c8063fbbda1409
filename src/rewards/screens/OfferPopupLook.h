#pragma once

#include <functional>
#include <string>

namespace dv {

class Node;

// The two video offers share one look: a title with its cross, the reward's picture, the
// text that names the amount and the watch button.
namespace offer_popup_look {

inline constexpr const char* kText = "Text";
inline constexpr const char* kWatchButton = "WatchButton";

struct Offer {
    const char* titleKey;
    const char* textKey;
    const char* picture;
};

// Fills the popup and hides it; its text, for the amount.
Node& Build(Node& popup, const Offer& offer, std::function<void()> close, std::function<void()> watch);

}  // namespace offer_popup_look
}  // namespace dv
