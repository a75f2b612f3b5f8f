#include "app/window/text_layout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "imgui_fixture.h"

namespace durnhollow {
namespace {

class text_layout_test : public imgui_fixture {
protected:
    text_layout make(std::string_view text, float width) {
        return text_layout::make(*fonts.pick(20.0f, false), 20.0f, text, width);
    }
    static std::vector<std::string> texts(const text_layout& l) {
        std::vector<std::string> out;
        for (const auto& line : l.lines) out.emplace_back(line.text);
        return out;
    }
};

TEST_F(text_layout_test, breaks_at_line_breaks_and_keeps_empty_lines) {
    const auto l = make("Day 3\n\nThe walls hold", 0.0f);
    EXPECT_EQ(texts(l), (std::vector<std::string>{"Day 3", "", "The walls hold"}));
    EXPECT_FLOAT_EQ(l.height(), 2 * l.line_height + 20.0f);
}

TEST_F(text_layout_test, wraps_between_words_within_the_width) {
    const std::string text = "The titans are at the north gate and the outer wall is breaking";
    const auto l = make(text, 150.0f);
    ASSERT_GT(l.lines.size(), 2u);
    std::string joined;
    for (const auto& line : l.lines) {
        EXPECT_LE(line.width, 150.0f) << line.text;
        EXPECT_NE(line.text.front(), ' ');
        EXPECT_NE(line.text.back(), ' ');
        joined += (joined.empty() ? "" : " ") + std::string(line.text);
    }
    EXPECT_EQ(joined, text);  // nothing lost, nothing doubled
    EXPECT_EQ(make(text, 0.0f).lines.size(), 1u);
}

TEST_F(text_layout_test, words_and_numbers_are_never_broken_inside) {
    struct row {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const row rows[] = {
        {"2147483647", 60.0f, {"2147483647"}},
        {"2,147,483,647", 60.0f, {"2,147,483,647"}},  // not after a comma either
        {"Wood 2147483647", 100.0f, {"Wood", "2147483647"}},
        {"Достопримечательность", 60.0f, {"Достопримечательность"}},  // two bytes a letter
        {"Wall", 1.0f, {"Wall"}},                                     // narrower than one letter
        {"-5 food", 30.0f, {"-5", "food"}},
    };
    for (const row& r : rows) {
        const auto l = make(r.text, r.width);
        EXPECT_EQ(texts(l), r.lines) << r.text;
    }
}

// A file path wider than a whole line is cut after its separators, so that
// a message naming it keeps its size; nothing else with a slash is cut.
TEST_F(text_layout_test, a_path_wider_than_a_line_is_cut_after_its_separators) {
    const std::string path = "/home/player/.config/durnhollow/settings.ini";
    struct row {
        std::string text;
        float width;
        std::vector<std::string> lines;  // empty: only checked as below
    };
    const row rows[] = {
        {path, 150.0f, {}},
        {"The volume could not be saved for next time: cannot write " + path + ": the disk is full", 220.0f, {}},
        {"12/40 2147483647/2147483647", 60.0f, {"12/40", "2147483647/2147483647"}},  // no letters: no path
        {"a/b " + path, 1000.0f, {"a/b " + path}},                                   // it fits: whole
        {"http://127.0.0.1:9/time", 120.0f, {}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        const auto l = make(r.text, r.width);
        if (!r.lines.empty()) {
            EXPECT_EQ(texts(l), r.lines);
            continue;
        }
        ASSERT_GT(l.lines.size(), 1u);
        std::string joined;
        for (const auto& line : l.lines) {
            EXPECT_LE(line.width, r.width) << line.text;
            EXPECT_FALSE(line.text.ends_with(":/")) << "never between the slashes of //";
            // A line cut inside the path ends at a separator and goes on
            // with no blank; any other ends at a blank.
            joined += (joined.empty() || joined.ends_with("/") ? "" : " ") + std::string(line.text);
        }
        EXPECT_EQ(joined, r.text);  // nothing lost, nothing doubled
        const auto pick = [this](float pixels) -> const ImFont& { return *fonts.pick(pixels, false); };
        EXPECT_FLOAT_EQ(text_layout::fit(pick, 20.0f, r.text, r.width, 1000.0f, true).pixels, 20.0f) << "not shrunk";
    }
}

TEST_F(text_layout_test, text_too_big_for_its_room_shrinks_until_it_fits) {
    struct row {
        const char* text;
        bool wrap;
        float width;
        float height;
        bool shrinks;
    };
    const row rows[] = {
        {"2147483647", true, 100.0f, 40.0f, true},  // a counter at its limit in a small label
        {"Wood: 2147483647 of 2147483647", true, 160.0f, 60.0f, true},
        {"The titans are at the north gate", false, 150.0f, 200.0f, true},
        {"Food", true, 200.0f, 40.0f, false},
        {"Two\nlines", true, 200.0f, 40.0f, true},  // too tall as it stands
        {"One line may stand taller than its box", true, 1000.0f, 10.0f, false},
    };
    const auto pick = [this](float pixels) -> const ImFont& { return *fonts.pick(pixels, false); };
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        const auto l = text_layout::fit(pick, 28.0f, r.text, r.width, r.height, r.wrap);
        ASSERT_FALSE(l.lines.empty());
        EXPECT_LE(l.widest, r.width + 0.5f);
        if (l.lines.size() > 1) {
            EXPECT_LE(l.height(), r.height + 0.5f);
        }
        if (r.shrinks) {
            EXPECT_LT(l.pixels, 28.0f);
            // Smaller only as far as it must be: a size a tenth larger would not fit.
            const auto larger =
                text_layout::make(pick(l.pixels * 1.1f), l.pixels * 1.1f, r.text, r.wrap ? r.width : 0.0f);
            EXPECT_TRUE(larger.widest > r.width + 0.5f ||
                        (larger.lines.size() > 1 && larger.height() > r.height + 0.5f));
        } else {
            EXPECT_FLOAT_EQ(l.pixels, 28.0f);
        }
        // Joined back with single spaces: a word split across lines would show.
        std::string joined;
        for (const auto& line : l.lines) joined += (joined.empty() ? "" : " ") + std::string(line.text);
        std::string expected = r.text;
        std::replace(expected.begin(), expected.end(), '\n', ' ');
        EXPECT_EQ(joined, expected);
    }
}

TEST_F(text_layout_test, a_room_too_small_for_anything_still_ends) {
    const auto pick = [this](float pixels) -> const ImFont& { return *fonts.pick(pixels, false); };
    const auto l = text_layout::fit(pick, 28.0f, "2147483647", 0.5f, 0.5f, true);
    EXPECT_EQ(texts(l), (std::vector<std::string>{"2147483647"}));
    EXPECT_GT(l.pixels, 0.0f);
}

}  // namespace
}  // namespace durnhollow
