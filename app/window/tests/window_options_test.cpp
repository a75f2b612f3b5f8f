#include "app/window/window_options.h"

#include <gtest/gtest.h>

namespace durnhollow {
namespace {

TEST(window_options, reads_every_flag_in_both_spellings) {
    window_options o;
    ASSERT_TRUE(window_options::parse({"--screenshot", "a.png", "--screenshot-after=1.5", "--quit-after", "4",
                                       "--first-frame-exit"},
                                      o));
    EXPECT_EQ(o.screenshot_file, "a.png");
    EXPECT_DOUBLE_EQ(o.screenshot_after, 1.5);
    ASSERT_TRUE(o.quit_after.has_value());
    EXPECT_DOUBLE_EQ(*o.quit_after, 4.0);
    EXPECT_TRUE(o.first_frame_exit);

    window_options defaults;
    ASSERT_TRUE(window_options::parse({"--screenshot=b.png"}, defaults));
    EXPECT_EQ(defaults.screenshot_file, "b.png");
    EXPECT_DOUBLE_EQ(defaults.screenshot_after, 3.0);
    EXPECT_FALSE(defaults.quit_after.has_value());
    EXPECT_FALSE(defaults.first_frame_exit);
}

TEST(window_options, refuses_what_it_does_not_understand) {
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--fullscreen"}, "Unknown option \"--fullscreen\""},
        {{"stray"}, "Unknown option \"stray\""},
        {{"--first-frame-exit=yes"}, "Unknown option"},
        {{"--screenshot"}, "--screenshot needs a file name"},
        {{"--screenshot="}, "--screenshot needs a file name"},
        {{"--quit-after"}, "--quit-after needs a number of seconds"},
        {{"--quit-after", "soon"}, "not \"soon\""},
        {{"--quit-after", "-1"}, "not \"-1\""},
        {{"--screenshot-after", "2s"}, "not \"2s\""},
        {{"--screenshot-after=inf"}, "not \"inf\""},
    };
    for (const auto& c : cases) {
        window_options o;
        const auto r = window_options::parse(c.args, o);
        EXPECT_FALSE(r) << c.args[0];
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
    }
}

}  // namespace
}  // namespace durnhollow
