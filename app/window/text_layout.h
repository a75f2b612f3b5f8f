#pragma once
#include <string_view>
#include <vector>

struct ImFont;

namespace durnhollow {

// Text broken into lines that fit a width: at the text's own line breaks,
// then between words (a word longer than the width gets a line to itself,
// broken where it must).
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
    float height() const {
        return lines.empty() ? 0.0f : line_height * static_cast<float>(lines.size() - 1) + pixels;
    }

    // wrap_width <= 0: break only at line breaks.
    static text_layout make(const ImFont& font, float pixels, std::string_view text, float wrap_width);
};

}  // namespace durnhollow
