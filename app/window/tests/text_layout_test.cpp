#include "app/window/text_layout.h"

#include <string>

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

TEST_F(text_layout_test, a_word_wider_than_the_frame_is_broken_between_letters) {
    // Cyrillic: two bytes a letter, which must never be cut in half.
    const std::string word = "Достопримечательность";
    const auto l = make(word, 60.0f);
    ASSERT_GT(l.lines.size(), 1u);
    std::string joined;
    for (const auto& line : l.lines) {
        ASSERT_FALSE(line.text.empty());
        EXPECT_NE(static_cast<unsigned char>(line.text.front()) & 0xC0, 0x80) << "starts inside a letter";
        joined += std::string(line.text);
    }
    EXPECT_EQ(joined, word);
}

TEST_F(text_layout_test, a_frame_narrower_than_one_letter_still_ends) {
    const auto l = make("Wall", 1.0f);
    EXPECT_EQ(texts(l), (std::vector<std::string>{"W", "a", "l", "l"}));
}

}  // namespace
}  // namespace durnhollow
