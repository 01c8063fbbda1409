#pragma once

#include <string>

namespace dv {

// Input as the game sees it: positions are on the 1280x720 canvas, whatever the window.
struct InputEvent {
    enum class Kind { Press, Release, Move, Wheel, Key, Text, FocusLost, FocusGained, Quit };
    Kind kind = Kind::Move;
    float x = 0, y = 0;  // Press, Release, Move, Wheel: the pointer on the canvas
    float wheel = 0;     // Wheel: positive when turned away from the player, towards a list's start
    std::string key;     // Key: the key's name, e.g. "Escape", "Return", "Space"
    std::string text;    // Text: what the keyboard typed, as UTF-8
};

}  // namespace dv
