#include <gtest/gtest.h>

#include <string>

#include "headless_game.h"
#include "screens/screencatalog.h"

namespace durnhollow {
namespace {

// The window's widget boxes and the scripts that click by name read a
// widget's name as one word.
TEST(widget_names, every_widget_of_every_screen_is_named_in_one_word) {
    for (const std::string_view name : screen_catalogue()) {
        SCOPED_TRACE(std::string(name));
        testing::headless_game game;
        game.store().setString("lang", "eng");
        game.open(std::string(name));
        game.run(0.1);
        EXPECT_FALSE(game.screen().widgets().empty());
        for (const auto& w : game.screen().widgets()) {
            EXPECT_FALSE(w->name().empty());
            EXPECT_EQ(w->name().find_first_of(" \t\n"), std::string::npos) << '"' << w->name() << '"';
        }
    }
}

}  // namespace
}  // namespace durnhollow
