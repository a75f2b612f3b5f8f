/*
 * Builds the message box that offers a backup in place of a damaged saved game, passes it to the
 * caller's show function and turns the reported button into yes or no.
 */
#include "app/window/restore_question.h"

#include <SDL.h>

#include "app/window/box_text.h"

namespace durnhollow {

namespace {
// SDL reports a pressed button by this id, not by its place in the array.
constexpr int restore_button = 1;
constexpr int quit_button = 0;
}  // namespace

bool restore_question::ask(const std::string& problem, const std::string& offer, const show_function& show,
                           std::ostream& terminal) {
    const std::string text = "The saved game cannot be used: " + problem +
                             "\n\nThe damaged file is moved aside, never deleted; the game restored then catches up "
                             "from its own minute.";
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, restore_button, offer.c_str()},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, quit_button, "Quit"},
    };
    const std::string wrapped = box_text::wrapped(text);  // outlives the box that points into it
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_WARNING, nullptr, "Durnhollow", wrapped.c_str(),
                                 SDL_arraysize(buttons), buttons, nullptr};
    // Starts as quitting, so a show function that succeeds without writing a choice restores
    // nothing.
    int chosen = quit_button;
    if (show(&box, &chosen) != 0) {
        // The caller gets the same false as for a pressed Quit.
        terminal << "durnhollow: " << text << "\n(no window to ask in: durnhollow --restore-latest restores it)\n";
        return false;
    }
    // A box closed by its window's own button leaves none chosen: that quits.
    return chosen == restore_button;
}

}  // namespace durnhollow
