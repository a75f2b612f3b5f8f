#include <imgui.h>

#include <string>
#include <string_view>

#include "app/window/font_set.h"
#include "imgui_fixture.h"
#include "ui/tutorialtexts.h"

namespace durnhollow {
namespace {

using tutorial_texts_font = imgui_fixture;

// The code points of UTF-8 text; a broken sequence gives U+FFFD, which the
// test then reports as what it is.
std::u32string code_points(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
        char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1Fu : length == 3 ? lead & 0x0Fu : lead & 0x07u;
        bool broken = i + length > text.size();
        for (std::size_t k = 1; !broken && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            broken = (next >> 6) != 0x2;
            c = (c << 6) | (next & 0x3Fu);
        }
        out.push_back(broken ? U'\uFFFD' : c);
        i += broken ? 1 : length;
    }
    return out;
}

// The tutorial speaks six languages: every letter of every one of its texts
// must be drawn from the game's fonts, never as a fallback box.
TEST_F(tutorial_texts_font, every_letter_of_the_tutorial_is_in_every_font) {
    for (const float pixels : {font_set::small_pixels, font_set::large_pixels}) {
        for (const bool bold : {false, true}) {
            const ImFont* font = fonts.pick(pixels, bold);
            ASSERT_NE(font, nullptr);
            for (const tutorialtext& row : tutorialtexts) {
                for (const char32_t c : code_points(row.text)) {
                    if (c == U'\n') continue;
                    ASSERT_NE(c, U'\uFFFD') << "broken UTF-8 in step " << row.step << " " << row.lang;
                    EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr)
                        << "U+" << std::hex << static_cast<unsigned>(c) << std::dec << " in step " << row.step << " "
                        << row.lang << " at " << pixels << " px" << (bold ? " bold" : "");
                }
            }
        }
    }
}

}  // namespace
}  // namespace durnhollow
