/*
 * Puts text on the desktop's clipboard through SDL, and turns both a missing video subsystem and
 * SDL's own failure into a message the player can read.
 */
#include "platform/real/sdl_clipboard.h"

#include <SDL.h>

namespace platform {

result sdl_clipboard::copy_text(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return result::failure("The clipboard is not available without the game window.");
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        return result::failure(std::string("The link could not be copied: ") + SDL_GetError() +
                               ". Select it and copy it by hand.");
    }
    return result::success();
}

}  // namespace platform
