#include <gtest/gtest.h>

#include <string>

#include "headless_game.h"
#include "screens/screencatalog.h"

namespace durnhollow {
namespace {

// Every screen of the catalogue gives its views every widget they look up
// and binds no button to an action nobody registers: a layout and its view
// that drift apart fail here even when no other test opens that screen.
TEST(screen_layouts, every_screen_has_the_widgets_its_views_need) {
    for (const std::string_view name : screen_catalogue()) {
        SCOPED_TRACE(std::string(name));
        testing::headless_game game;
        game.store().setString("lang", "eng");
        game.open(std::string(name));
        game.run(1.5);
        EXPECT_EQ(game.screen().name(), name);
        for (const auto& fault : game.runtime->take_faults()) ADD_FAILURE() << fault;
    }
}

}  // namespace
}  // namespace durnhollow
