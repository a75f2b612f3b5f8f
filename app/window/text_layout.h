#pragma once
#include <cfloat>
#include <functional>
#include <string_view>
#include <vector>

struct ImFont;

namespace durnhollow {

// Text broken into lines that fit a width: at the text's own line breaks,
// then at blanks. A word (a number above all) is never cut: one wider than
// the width gets a line to itself, and fit() shrinks the type until it fits.
struct text_layout {
    struct line {
        std::string_view text;
        float width = 0.0f;
    };
    std::vector<line> lines;
    float widest = 0.0f;
    float line_height = 0.0f;  // from one line's top to the next's
    float pixels = 0.0f;       // the type's size

    static constexpr float line_spacing = 1.12f;

    // The block's height: the spacing goes between lines, not under the last.
    float height() const { return lines.empty() ? 0.0f : line_height * static_cast<float>(lines.size() - 1) + pixels; }

    // wrap_width <= 0: break only at line breaks.
    static text_layout make(const ImFont& font, float pixels, std::string_view text, float wrap_width);

    // The atlas font to measure type of that many pixels with.
    using font_picker = std::function<const ImFont&(float pixels)>;
    // Type below this is not worth drawing smaller.
    static constexpr float min_pixels = 1.0f;
    // The text at the largest size up to pixels at which no line is wider
    // than width and, on more than one line, the block is no taller than
    // height (one line, no taller than one_line_height); at min_pixels if
    // even that is too big.
    static text_layout fit(const font_picker& pick, float pixels, std::string_view text, float width, float height,
                           bool wrap, float one_line_height = FLT_MAX);
};

}  // namespace durnhollow
