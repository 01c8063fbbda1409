#pragma once

#include "ui/kit/ScreenContext.h"

namespace dv {

class AdProvider;
class Game;
class UiRuntime;

// The parts of the game that the screens are built over.
ScreenContext MakeScreenContext(Game& game, UiRuntime& ui, AdProvider& ads);

}  // namespace dv
