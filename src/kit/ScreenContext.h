#pragma once

#include "kit/GameParts.h"
#include "kit/ScreenKit.h"
#include "kit/SessionState.h"

namespace dv {

class AdProvider;

// Everything the screens are built over: the game's parts as the composition root lists them,
// the screen runtime and this launch's state. Scene builders take it and give each controller
// only the parts that controller uses.
struct ScreenContext : GameParts {
    ScreenKit kit;
    // Never null, unlike the platform's: without a package the screens still have one to ask.
    AdProvider& ads;
    SessionState session;
};

}  // namespace dv
