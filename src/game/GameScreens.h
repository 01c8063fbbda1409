#pragma once

#include <string>

#include "kit/ScreenContext.h"

namespace dv {

class AdProvider;
class Game;
class UiRuntime;

// The parts of the game that the screens are built over; the store page is where the
// settings' rating button leads, none when empty.
ScreenContext MakeScreenContext(Game& game, UiRuntime& ui, AdProvider& ads, std::string storePage = {});

}  // namespace dv
