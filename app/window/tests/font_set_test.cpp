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

// Text is measured by each character's advance and drawn from its glyph: the
// two must agree for every code point, a letter's own glyph or the fallback's
// for one the fonts do not have, at every scale.
TEST_F(font_set_test, every_character_is_measured_as_wide_as_the_glyph_it_is_drawn_with) {
    for (const int percent : {platform::default_interface_scale, 200}) {
        font_set scaled;
        ASSERT_TRUE(scaled.load(font_set::default_regular(), font_set::default_bold(), percent));
        for (int f = 0; f < scaled.atlas().Fonts.Size; ++f) {
            const ImFont* font = scaled.atlas().Fonts[f];
            SCOPED_TRACE("font " + std::to_string(f) + ", " + std::to_string(font->FontSize) + " px at " +
                         std::to_string(percent) + "%");
            ASSERT_NE(font->FallbackGlyph, nullptr);
            EXPECT_EQ(font->FindGlyph(static_cast<ImWchar>(U'\uFFFD')), font->FallbackGlyph);
            int differing = 0;
            for (unsigned c = 0; c <= 0xFFFF; ++c) {
                const auto ch = static_cast<ImWchar>(c);
                if (font->GetCharAdvance(ch) != font->FindGlyph(ch)->AdvanceX && ++differing <= 5)
                    ADD_FAILURE() << "U+" << std::hex << c << " is measured " << font->GetCharAdvance(ch)
                                  << " but drawn " << font->FindGlyph(ch)->AdvanceX << " wide";
            }
            EXPECT_EQ(differing, 0);
        }
    }
}

// A larger scale is rasterised larger, not blown up, with every letter; the
// files' bytes are gone once the atlas is built, and a font that cannot be
// read leaves the fonts that were.
TEST_F(font_set_test, each_scale_is_rasterised_at_its_own_sizes_and_keeps_no_file_bytes) {
    EXPECT_EQ(fonts.atlas().ConfigData.Size, 0);
    for (const int percent : platform::interface_scales) {
        SCOPED_TRACE(percent);
        font_set scaled;
        ASSERT_TRUE(scaled.load(font_set::default_regular(), font_set::default_bold(), percent));
        EXPECT_EQ(scaled.percent(), percent);
        EXPECT_EQ(scaled.atlas().ConfigData.Size, 0);
        for (const int size : {0, 1}) {
            const float pixels = font_set::pixels_at(percent, size);
            for (const bool bold : {false, true}) {
                const ImFont* font = scaled.pick(pixels, bold);
                ASSERT_NE(font, nullptr);
                EXPECT_FLOAT_EQ(font->FontSize, pixels);
                EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(U'ё')), nullptr);
            }
        }
    }
    EXPECT_FLOAT_EQ(font_set::pixels_at(200, 1), 2.0f * font_set::large_pixels);

    font_set kept;
    ASSERT_TRUE(kept.load(font_set::default_regular(), font_set::default_bold(), 150));
    const ImFont* before = kept.pick(font_set::pixels_at(150, 1), true);
    const platform::result missing = kept.load("/nonexistent/DejaVuSans.ttf", font_set::default_bold(), 200);
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("fonts-dejavu-core"), std::string::npos);
    EXPECT_EQ(kept.pick(font_set::pixels_at(150, 1), true), before);
    EXPECT_FLOAT_EQ(before->FontSize, font_set::pixels_at(150, 1));
}

}  // namespace
}  // namespace durnhollow
