/*
 * Stores the four references and starts the sound controller over the game's data.
 */
#include "ui/screens/ScreenContext.h"

#include "game/Game.h"

namespace dv {

ScreenContext::ScreenContext(Game& game, UiRuntime& ui, Audio& audio, AdProvider& ads)
    : game(game), ui(ui), audio(audio), ads(ads), sounds(game.Data(), &audio) {
    sounds.Start();
}

}  // namespace dv
