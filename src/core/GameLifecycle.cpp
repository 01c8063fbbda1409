/*
 * Turns the shell's app events into calls on the store and the mining engine, both reached through
 * the game.
 */
#include "core/GameLifecycle.h"

#include "core/Game.h"
#include "core/GameDataController.h"
#include "core/GamePatchController.h"
#include "mining/MiningEngineController.h"

namespace dv {

void GameLifecycle::StartUp() {
    game_.Engine();
    GamePatchController{game_}.ApplyTimePatch();
}

void GameLifecycle::OnFocusLost() { game_.Data().LocalSaveGame(); }

void GameLifecycle::OnQuit() { game_.Data().LocalSaveGame(); }

void GameLifecycle::OnFocusGained() {
    // With no engine to be found, gaining focus does nothing.
    if (MiningEngineController* engine = game_.FindEngine()) engine->GetOfflineMining().CalculateOfflineMining();
}

}  // namespace dv
