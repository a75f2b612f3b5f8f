/*
 * Builds SDL key events by hand and checks what key_of makes of them, with and without a text
 * field being typed into. One table holds both expected answers, so each event is judged twice
 * with just the flag changed. An empty optional means the game gets no key from the press.
 */
#include "app/window/key_mapping.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace durnhollow {
namespace {

using engine::key;

// The braces zero the whole event, so the fields not set here, the scancode among them, hold 0 and
// the mapping has to go by keysym.sym.
SDL_KeyboardEvent down(SDL_Keycode code, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_KeyboardEvent e{};
    e.type = SDL_KEYDOWN;
    e.keysym.sym = code;
    e.keysym.mod = mod;
    e.repeat = repeat ? 1 : 0;
    return e;
}

TEST(key_mapping, the_window_keys_the_game_answers_and_those_a_field_keeps) {
    struct row {
        const char* what;
        SDL_KeyboardEvent event;
        std::optional<key> playing;  // no field being typed into
        std::optional<key> typing;
    };
    // An open field keeps Enter, Space, Escape, Left, Right and the digits, while Tab, Up, Down
    // and F1 still reach the game. A held key repeats for Tab and Right but not for Enter or 2, so
    // holding one of those acts once.
    const std::vector<row> rows = {
        {"Tab", down(SDLK_TAB), key::tab, key::tab},
        {"Shift+Tab", down(SDLK_TAB, KMOD_LSHIFT), key::shift_tab, key::shift_tab},
        {"Enter", down(SDLK_RETURN), key::enter, std::nullopt},
        {"keypad Enter", down(SDLK_KP_ENTER), key::enter, std::nullopt},
        {"Space", down(SDLK_SPACE), key::space, std::nullopt},
        {"Escape", down(SDLK_ESCAPE), key::escape, std::nullopt},
        {"Left", down(SDLK_LEFT), key::left, std::nullopt},
        {"Right", down(SDLK_RIGHT), key::right, std::nullopt},
        {"Up", down(SDLK_UP), key::up, key::up},
        {"Down", down(SDLK_DOWN), key::down, key::down},
        {"1", down(SDLK_1), key::digit1, std::nullopt},
        {"keypad 4", down(SDLK_KP_4), key::digit4, std::nullopt},
        {"5", down(SDLK_5), std::nullopt, std::nullopt},
        {"F1", down(SDLK_F1), key::f1, key::f1},
        {"F12, the screenshot's", down(SDLK_F12), std::nullopt, std::nullopt},
        {"Ctrl+1", down(SDLK_1, KMOD_LCTRL), std::nullopt, std::nullopt},
        {"Alt+Tab", down(SDLK_TAB, KMOD_LALT), std::nullopt, std::nullopt},
        {"Tab held", down(SDLK_TAB, KMOD_NONE, true), key::tab, key::tab},
        {"Right held", down(SDLK_RIGHT, KMOD_NONE, true), key::right, std::nullopt},
        {"Enter held", down(SDLK_RETURN, KMOD_NONE, true), std::nullopt, std::nullopt},
        {"2 held", down(SDLK_2, KMOD_NONE, true), std::nullopt, std::nullopt},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(key_of(r.event, false), r.playing);
        EXPECT_EQ(key_of(r.event, true), r.typing);
    }
    // A release carries the same key code as its press. If the type were ignored, one Tab would
    // move twice.
    SDL_KeyboardEvent up = down(SDLK_TAB);
    up.type = SDL_KEYUP;
    EXPECT_EQ(key_of(up, false), std::nullopt);
}

}  // namespace
}  // namespace durnhollow
