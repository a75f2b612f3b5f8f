#include "app/window/font_set.h"

#include <imgui.h>

#include <string>

#include "imgui_fixture.h"

namespace durnhollow {
namespace {

using font_set_test = imgui_fixture;

// The atlas holds only chosen ranges: every letter and mark the game's
// languages write must still be in all four fonts, not drawn as a fallback.
TEST_F(font_set_test, every_letter_of_the_games_languages_is_in_every_font) {
    const std::u32string letters =
        U"AZaz09 ÀÉÎÕÜàéîõüçñÑ¿¡ºª œŒŸÿ "                                       // Latin
        U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя "  // Russian
        U"–—‘’‚“”„•…‹›«»№€←→\uFFFD";                                            // marks
    for (const float pixels : {font_set::small_pixels, font_set::large_pixels}) {
        for (const bool bold : {false, true}) {
            const ImFont* font = fonts.pick(pixels, bold);
            ASSERT_NE(font, nullptr);
            for (const char32_t c : letters) {
                EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr)
                    << "U+" << std::hex << static_cast<unsigned>(c) << " at " << std::dec << pixels << " px"
                    << (bold ? " bold" : "");
            }
        }
    }
}

}  // namespace
}  // namespace durnhollow
