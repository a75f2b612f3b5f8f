#include "app/window/text_layout.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace durnhollow {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

text_layout text_layout::make(const ImFont& font, float pixels, std::string_view text, float wrap_width) {
    text_layout layout;
    // A little air between lines: DejaVu's own line height is tight for
    // paragraphs.
    layout.line_height = std::round(pixels * line_spacing);
    layout.pixels = pixels;
    const float scale = pixels / font.FontSize;
    const auto measure = [&](const char* b, const char* e) { return font.CalcTextSizeA(pixels, FLT_MAX, 0.0f, b, e).x; };
    const auto add = [&](const char* b, const char* e) {
        while (e > b && is_blank(e[-1])) --e;  // trailing blanks take no room
        const float w = measure(b, e);
        layout.lines.push_back({std::string_view(b, static_cast<std::size_t>(e - b)), w});
        layout.widest = std::max(layout.widest, w);
    };

    const char* p = text.data();
    const char* const end = text.data() + text.size();
    while (true) {
        const char* paragraph_end = std::find(p, end, '\n');
        const char* s = p;
        if (wrap_width <= 0.0f || s == paragraph_end) {
            add(s, paragraph_end);
        } else {
            while (s < paragraph_end) {
                const char* brk = font.CalcWordWrapPositionA(scale, s, paragraph_end, wrap_width);
                // Always take at least one letter, or one wider than the
                // frame would never be placed.
                if (brk <= s) {
                    brk = s + 1;
                    while (brk < paragraph_end && (static_cast<unsigned char>(*brk) & 0xC0) == 0x80) ++brk;
                }
                add(s, brk);
                s = brk;
                while (s < paragraph_end && is_blank(*s)) ++s;  // a wrapped line starts at its word
            }
        }
        if (paragraph_end == end) break;
        p = paragraph_end + 1;
    }
    return layout;
}

}  // namespace durnhollow
