#include "app/window/restore_question.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace durnhollow {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

const std::string problem =
    "the file /home/player/.local/share/durnhollow/durnhollow.db is not a database (file is not a database)";
const std::string offer = "Restore the game of 24 December, 21:00";

// A box the player answers with a key: Return presses the button it
// defaults to, Escape the other's; none closes the box by its window.
enum class answer { return_key, escape_key, closed };

struct fake_box {
    fake_box(int shown_, answer given_) : shown(shown_), given(given_) {}

    int shown;  // SDL's answer: 0 when the box was shown
    answer given;
    std::string message;
    std::string return_label;  // the button Return presses
    std::string escape_label;  // the button Escape presses

    restore_question::show_function show() {
        return [this](const SDL_MessageBoxData* box, int* id) {
            message = box->message;
            *id = -1;  // what SDL gives back for a box closed
            for (int i = 0; i < box->numbuttons; ++i) {
                const SDL_MessageBoxButtonData& b = box->buttons[i];
                if ((b.flags & SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT) != 0) {
                    return_label = b.text;
                    if (given == answer::return_key) *id = b.buttonid;
                }
                if ((b.flags & SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT) != 0) {
                    escape_label = b.text;
                    if (given == answer::escape_key) *id = b.buttonid;
                }
            }
            return shown;
        };
    }
};

// The player's choice in the box is what the game does: the offer restores,
// Quit or closing the box quits, and a box that cannot be shown quits with
// the way to restore said on the terminal.
TEST(restore_question, the_choice_in_the_box_restores_or_quits) {
    struct row {
        const char* name;
        int shown;
        answer given;
        bool restores;
    };
    for (const row& r :
         {row{"Return: the offer", 0, answer::return_key, true}, row{"Escape: Quit", 0, answer::escape_key, false},
          row{"the box closed", 0, answer::closed, false}, row{"no box can be shown", -1, answer::return_key, false}}) {
        SCOPED_TRACE(r.name);
        fake_box box(r.shown, r.given);
        std::ostringstream terminal;
        EXPECT_EQ(restore_question::ask(problem, offer, box.show(), terminal), r.restores);
        EXPECT_EQ(box.return_label, offer);
        EXPECT_EQ(box.escape_label, "Quit");
        if (r.shown == 0) {
            EXPECT_THAT(terminal.str(), IsEmpty());
        } else {
            EXPECT_THAT(terminal.str(), HasSubstr(problem));
            EXPECT_THAT(terminal.str(), HasSubstr("durnhollow --restore-latest"));
        }
    }
}

// The box says the problem whole, broken into lines short enough for a box
// that does not wrap (a long path stays one word).
TEST(restore_question, the_box_says_the_problem_in_short_lines) {
    fake_box box(0, answer::escape_key);
    std::ostringstream terminal;
    restore_question::ask(problem, offer, box.show(), terminal);
    std::string joined;
    std::istringstream lines(box.message);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 64u) << line;
        if (!line.empty()) joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_THAT(joined, HasSubstr("The saved game cannot be used: " + problem));
    EXPECT_THAT(joined, HasSubstr("never deleted"));
}

}  // namespace
}  // namespace durnhollow
