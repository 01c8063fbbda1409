#include "game/GameScreens.h"

#include <utility>

#include "game/Game.h"

namespace dv {

ScreenContext MakeScreenContext(Game& game, UiRuntime& ui, AdProvider& ads, std::string storePage) {
    const GameParts& parts = game.Parts();
    return ScreenContext{parts, {ui, parts.gameSoundsController}, ads, {.storePage = std::move(storePage)}};
}

}  // namespace dv
