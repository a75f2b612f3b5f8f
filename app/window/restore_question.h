#pragma once
#include <SDL_messagebox.h>

#include <functional>
#include <ostream>
#include <string>

namespace durnhollow {

// A damaged saved game: the problem, and the newest sound backup offered in
// its place ("Restore the game of 24 December, 21:00"), or quitting.
class restore_question {
public:
    // Shows a box and gives the button chosen: SDL_ShowMessageBox's shape.
    using show_function = std::function<int(const SDL_MessageBoxData* box, int* chosen)>;

    // True to restore. Where no box can be shown, the question goes to the
    // terminal with the way to restore without one, and the game quits.
    static bool ask(const std::string& problem, const std::string& offer, const show_function& show,
                    std::ostream& terminal);
};

}  // namespace durnhollow
