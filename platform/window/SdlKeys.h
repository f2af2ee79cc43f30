#pragma once
// SDL key codes to the engine's names and back (the back way lets scripted keys travel SDL's own
// event queue). Keys the engine has no name for map to None.
#include <SDL2/SDL_keycode.h>

#include "platform/input/KeyCode.h"

namespace engine {

KeyCode KeyFromSdl(SDL_Keycode key);
// SDLK_UNKNOWN for None and the mouse "keys".
SDL_Keycode KeyToSdl(KeyCode key);

}  // namespace engine
