/*
 * Checks the command-line parser of the window: the values it stores, the messages it refuses bad
 * input with, and the help text. Each parse fills a window_options passed in by the caller and
 * returns a result that tests as true on success and carries the error text otherwise.
 */
#include "app/window/window_options.h"

#include <gtest/gtest.h>

namespace durnhollow {
namespace {

TEST(window_options, reads_every_flag_in_both_spellings) {
    window_options o;
    ASSERT_TRUE(window_options::parse({"--screenshot", "a.png", "--screenshot-after=1.5", "--quit-after", "4",
                                       "--first-frame-exit", "--widget-boxes=boxes.txt"},
                                      o));
    EXPECT_EQ(o.screenshot_file, "a.png");
    EXPECT_EQ(o.widget_boxes_file, "boxes.txt");
    EXPECT_DOUBLE_EQ(o.screenshot_after, 1.5);
    // Fatal, since reading an empty optional on the next line would be undefined.
    ASSERT_TRUE(o.quit_after.has_value());
    EXPECT_DOUBLE_EQ(*o.quit_after, 4.0);
    EXPECT_TRUE(o.first_frame_exit);

    // A fresh object, so that nothing set by the first parse can pass for a default.
    window_options defaults;
    ASSERT_TRUE(window_options::parse({"--screenshot=b.png"}, defaults));
    EXPECT_EQ(defaults.screenshot_file, "b.png");
    EXPECT_DOUBLE_EQ(defaults.screenshot_after, 3.0);
    EXPECT_FALSE(defaults.quit_after.has_value());
    EXPECT_FALSE(defaults.first_frame_exit);
    EXPECT_EQ(defaults.widget_boxes_file, "");
}

TEST(window_options, refuses_what_it_does_not_understand) {
    // An empty value is refused both as a separate argument and after "=", though the wording may
    // differ. The row with control bytes expects them spelled out: ESC, 0x1b, must arrive as the
    // four characters \x1b, so that printing the error cannot drive a terminal.
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--fullscreen"}, "Unknown option \"--fullscreen\""},
        {{"stray"}, "Unknown option \"stray\""},
        {{"--first-frame-exit=yes"}, "option --first-frame-exit takes no value"},
        {{"--screenshot"}, "option --screenshot needs a value"},
        {{"--screenshot", ""}, "--screenshot needs a"},
        {{"--screenshot="}, "option --screenshot needs a value"},
        {{"--widget-boxes", ""}, "--widget-boxes needs a file name"},
        {{"--quit-after"}, "option --quit-after needs a value"},
        {{"--quit-after", "\x1b]0;owned\x07"}, "not \"\\x1b]0;owned\\x07\""},
        {{"--quit-after", "soon"}, "not \"soon\""},
        {{"--quit-after", "-1"}, "not \"-1\""},
        {{"--screenshot-after", "2s"}, "not \"2s\""},
        {{"--screenshot-after=inf"}, "not \"inf\""},
    };
    // Every row needs at least one argument, as args[0] labels a failure.
    for (const auto& c : cases) {
        window_options o;
        const auto r = window_options::parse(c.args, o);
        EXPECT_FALSE(r) << c.args[0];
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
        // Whatever came in, the message prints no raw control character.
        for (const char ch : r.error) EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << r.error;
    }
}

TEST(window_options, help_names_every_flag_and_the_defaults) {
    // "(default 3)" repeats the 3.0 that the first test expects of screenshot_after; a new default
    // has to change both.
    const std::string help = window_options::help();
    for (const char* part : {"--screenshot FILE", "--screenshot-after SECONDS", "(default 3)", "--quit-after SECONDS",
                             "--first-frame-exit", "--widget-boxes FILE", "--help", "--version"})
        EXPECT_NE(help.find(part), std::string::npos) << part << " in\n" << help;
}

}  // namespace
}  // namespace durnhollow
