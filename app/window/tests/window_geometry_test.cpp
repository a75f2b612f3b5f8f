/*
 * Checks how a saved size, place and full-screen flag turn back into a window geometry. A table of
 * saved strings runs through remembered() against two displays, each row naming the geometry and
 * the warning it expects. Further tests cover a display that has shrunk and a round trip through
 * saved().
 */
#include "app/window/window_geometry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace durnhollow {
namespace {

using testing::HasSubstr;

// One laptop panel, and a second display to its right.
const std::vector<display_bounds> two_displays = {{0, 0, 1920, 1080}, {1920, 0, 2560, 1440}};

window_geometry default_window() {
    return {};
}

// The third member is true here and false in the row that expects a size with no place, so ==
// tells a window placed at 0,0 from an unplaced one.
window_geometry at(int width, int height, int x, int y, bool fullscreen = false) {
    return {width, height, true, x, y, fullscreen};
}

TEST(window_geometry, reads_what_it_saved_and_falls_back_from_what_it_cannot_use) {
    window_geometry sized = default_window();
    sized.width = 600;
    sized.height = 1000;
    window_geometry full = default_window();
    full.fullscreen = true;
    // The second display ends at x = 1920 + 2560 = 4480, so 2500,200 lands on it, while 5000,200
    // is on neither: that place is dropped silently and the size kept. 2400x1300 exceeds 1920x1080
    // but fits 2560x1440, and one display with room is enough.
    const struct {
        const char* what;
        platform::window_settings saved;
        window_geometry expected;
        const char* warning;  // nullptr: none
    } cases[] = {
        {"nothing remembered", {}, default_window(), nullptr},
        {"on the first display", {"600x1000", "100,40", "off"}, at(600, 1000, 100, 40), nullptr},
        {"on the second display", {"600x1000", "2500,200", "on"}, at(600, 1000, 2500, 200, true), nullptr},
        {"a size alone", {"600x1000", "", ""}, sized, nullptr},
        {"full screen alone", {"", "", "on"}, full, nullptr},
        {"the display it stood on is gone", {"600x1000", "5000,200", "off"}, sized, nullptr},
        {"above every display", {"600x1000", "100,-3000", "off"}, sized, nullptr},
        {"fits only the second display", {"2400x1300", "", ""}, {2400, 1300, false, 0, 0, false}, nullptr},
        {"bigger than every display", {"3000x1300", "", ""}, default_window(), "bigger than every display"},
        {"taller than every display", {"600x2000", "", ""}, default_window(), "bigger than every display"},
        {"a size that is no size", {"wide", "", ""}, default_window(), "is not WIDTHxHEIGHT"},
        {"a size of nothing", {"0x800", "", ""}, default_window(), "is not WIDTHxHEIGHT"},
        {"a negative size", {"-450x800", "", ""}, default_window(), "is not WIDTHxHEIGHT"},
        {"a size past any int", {"99999999999x800", "", ""}, default_window(), "is not WIDTHxHEIGHT"},
        {"a size with a tail", {"450x800x2", "", ""}, default_window(), "is not WIDTHxHEIGHT"},
        {"a place that is no place", {"", "left", ""}, default_window(), "is not X,Y"},
        {"a place with one number", {"", "100", ""}, default_window(), "is not X,Y"},
        {"a full screen that is neither", {"", "", "maybe"}, default_window(), "is not on or off"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> warnings;
        EXPECT_EQ(window_geometry::remembered(c.saved, two_displays, warnings), c.expected);
        if (c.warning == nullptr) {
            EXPECT_THAT(warnings, testing::IsEmpty());
        } else {
            // Fatal, because warnings[0] below needs an element; a failure here also ends the test
            // before the remaining rows.
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_THAT(warnings[0], HasSubstr(c.warning));
        }
    }
}

TEST(window_geometry, a_window_too_big_falls_back_to_its_default_size_and_opens_centred_on_a_display) {
    // The old place was on a huge display; centred on what is there now.
    std::vector<std::string> warnings;
    // The one display covers x 0 to 1919, so the saved place is off it as well; the single warning
    // expected below is about the size.
    const window_geometry g =
        window_geometry::remembered({"3000x2000", "1920,0", "off"}, {{0, 0, 1920, 1080}}, warnings);
    EXPECT_EQ(g, default_window());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("\"3000x2000\""));
    EXPECT_THAT(warnings[0], HasSubstr("450x800"));
}

TEST(window_geometry, reads_back_what_it_saved) {
    // The window at x = -20 reaches over the left edge of the first display, from -20 to 580, and
    // must keep that place without a warning.
    for (const window_geometry& g : {default_window(), at(600, 1000, -20, 35, true), at(1200, 900, 2000, 100)}) {
        SCOPED_TRACE(g.saved().size + " " + g.saved().position);
        std::vector<std::string> warnings;
        EXPECT_EQ(window_geometry::remembered(g.saved(), two_displays, warnings), g);
        EXPECT_THAT(warnings, testing::IsEmpty());
    }
}

}  // namespace
}  // namespace durnhollow
