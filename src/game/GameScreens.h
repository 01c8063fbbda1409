#pragma once

#include "kit/ScreenContext.h"

namespace dv {

class AdProvider;
class Game;
class UiRuntime;

// The game's parts as the screens are built over them, with what this launch hands them: by
// default no store page, no save report and no crash to tell.
ScreenContext MakeScreenContext(const Game& game, UiRuntime& ui, AdProvider& ads, SessionState session = {});

}  // namespace dv
