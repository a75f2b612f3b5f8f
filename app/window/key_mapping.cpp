/*
 * Turns an SDL key event into a game key by a chain of refusals in key_of: not a press, a shortcut
 * modifier, a key outside the table, an unwanted repeat, and last a key the focused field needs.
 * The table gives the game key first, and the two predicates then judge that key, not the SDL
 * code.
 */
#include "app/window/key_mapping.h"

namespace durnhollow {

namespace {

using engine::key;

// Shift changes Tab alone: Shift+Left is still left, and the keypad's Enter and digits count as
// the main ones.
std::optional<key> plain_key(SDL_Keycode code, bool shift) {
    switch (code) {
        case SDLK_TAB: return shift ? key::shift_tab : key::tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return key::enter;
        case SDLK_SPACE: return key::space;
        case SDLK_ESCAPE: return key::escape;
        case SDLK_LEFT: return key::left;
        case SDLK_RIGHT: return key::right;
        case SDLK_UP: return key::up;
        case SDLK_DOWN: return key::down;
        case SDLK_1:
        case SDLK_KP_1: return key::digit1;
        case SDLK_2:
        case SDLK_KP_2: return key::digit2;
        case SDLK_3:
        case SDLK_KP_3: return key::digit3;
        case SDLK_4:
        case SDLK_KP_4: return key::digit4;
        case SDLK_F1: return key::f1;
        default: return std::nullopt;
    }
}

bool repeats(key k) {
    return k == key::tab || k == key::shift_tab || k == key::left || k == key::right || k == key::up || k == key::down;
}

bool leaves_a_field(key k) {
    return k == key::tab || k == key::shift_tab || k == key::up || k == key::down || k == key::f1;
}

}  // namespace

std::optional<engine::key> key_of(const SDL_KeyboardEvent& event, bool typing) {
    if (event.type != SDL_KEYDOWN) return std::nullopt;
    // Ctrl, Alt and the system key make shortcuts of the desktop's, not ours.
    if ((event.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) return std::nullopt;
    const std::optional<key> k = plain_key(event.keysym.sym, (event.keysym.mod & KMOD_SHIFT) != 0);
    if (!k) return std::nullopt;
    // Holding Enter gives enter once, then nothing; holding Down gives down again with each
    // repeat.
    if (event.repeat != 0 && !repeats(*k)) return std::nullopt;
    if (typing && !leaves_a_field(*k)) return std::nullopt;
    return k;
}

}  // namespace durnhollow
