#pragma once

#include <string>

#include "platform/ui/DrawList.h"

namespace dv {

class Node;

// The game's one look, shared by every screen: colours, type sizes and shapes.
namespace look {

inline constexpr Color kRoomBackground{0x14, 0x1A, 0x2E, 255};
inline constexpr Color kPanel{0x1F, 0x27, 0x45, 255};
inline constexpr Color kPanelRaised{0x2C, 0x37, 0x63, 255};
inline constexpr Color kBorder{0x3A, 0x47, 0x80, 255};
inline constexpr Color kText{0xF4, 0xF6, 0xFF, 255};
inline constexpr Color kTextMuted{0x9A, 0xA3, 0xC7, 255};
inline constexpr Color kTextDisabled{0x5D, 0x66, 0x90, 255};
inline constexpr Color kGold{0xF5, 0xB8, 0x3D, 255};
inline constexpr Color kActiveCrystal{0x4F, 0xD1, 0xE8, 255};
inline constexpr Color kPassiveCrystal{0xA9, 0x8B, 0xFF, 255};
inline constexpr Color kMembrane{0, 0, 0, 153};

inline constexpr float kTitleSize = 36;
inline constexpr float kCounterSize = 28;
inline constexpr float kBodySize = 22;
inline constexpr float kCaptionSize = 18;
// Titles shrink no further than this before they no longer fit.
inline constexpr float kSmallestTitleSize = 20;

inline constexpr float kMargin = 24;
inline constexpr float kGrid = 8;
inline constexpr float kRowHeight = 72;
inline constexpr float kButtonRadius = 14;
// The top bar that every room screen shares; panels and their membrane start below it.
inline constexpr float kTopBarHeight = 72;
inline constexpr float kPanelRadius = 20;

// How tall a button stands, by the part it plays; a screen picks a role, never a number.
namespace size {
// The start screen's one way into the game, seen from across the room.
inline constexpr float kHeroButton = 88;
// The action at the end of a list row or a popup's section.
inline constexpr float kRowButton = 64;
// Every other button: popups, dialogs, bars.
inline constexpr float kPrimaryButton = 56;
// Beside a card's texts, where two controls share the card's height.
inline constexpr float kCompactButton = 48;
// Inside a card of a tight grid.
inline constexpr float kSmallButton = 40;
}  // namespace size

inline constexpr float kBorderWidth = 2;

TextStyle Style(float size, Color color = kText, HAlign align = HAlign::Center, bool bold = false);

// A label under parent showing a translation key.
Node& AddKeyLabel(Node& parent, std::string name, std::string key, TextStyle style);
// A label under parent showing plain text.
Node& AddLabel(Node& parent, std::string name, std::string text, TextStyle style);
// A popup or panel face: rounded, bordered, in the panel colour.
void MakePanel(Node& node, Color color = kPanel);
// A picture button with its label (a child named "Text") translated from key.
Node& AddButton(Node& parent, std::string name, std::string picture, std::string key);

// What the player cannot pay for yet reads so at a glance, before anything is pressed:
// the face greyed, the price muted, a lock shown (the lock is optional).
inline constexpr Color kUnaffordableTint{0x8A, 0x90, 0xA8, 255};
inline constexpr Color kAffordableTint{255, 255, 255, 255};
void ShowAffordable(Node& face, Node* price, Node* lock, bool affordable, Color priceColor = kGold);
// A lock badge under parent, hidden until ShowAffordable shows it.
Node& AddLock(Node& parent, float x, float y, float size);

}  // namespace look
}  // namespace dv
