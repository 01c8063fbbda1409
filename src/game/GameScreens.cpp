/*
 * Bundles a game's parts, the UI runtime, the ads and the moved-in session into the screens'
 * context.
 */
#include "game/GameScreens.h"

#include <utility>

#include "game/Game.h"

namespace dv {

ScreenContext MakeScreenContext(const Game& game, UiRuntime& ui, AdProvider& ads, SessionState session) {
    const GameParts& parts = game.Parts();
    return ScreenContext{parts, {ui, parts.gameSoundsController}, ads, std::move(session)};
}

}  // namespace dv
