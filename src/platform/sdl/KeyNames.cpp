/*
 * Goes from a name to SDL's key code and back, so accepted spellings of a key end as one name.
 */
#include "platform/sdl/KeyNames.h"

#include <SDL2/SDL_keyboard.h>

#include "platform/ui/KeyBindings.h"

namespace dv {

std::optional<std::string> WindowKeyName(const std::string& name) {
    const SDL_Keycode code = SDL_GetKeyFromName(KeyBindings::Normalise(name).c_str());
    if (code == SDLK_UNKNOWN) return std::nullopt;
    return std::string(SDL_GetKeyName(code));
}

}  // namespace dv
