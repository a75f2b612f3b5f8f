#include "app/window/text_layout.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace durnhollow {
namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

bool is_separator(char c) {
    return c == '/';
}

bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

text_layout text_layout::make(const ImFont& font, float pixels, std::string_view text, float wrap_width) {
    text_layout layout;
    // A little air between lines: DejaVu's own line height is tight for
    // paragraphs.
    layout.line_height = std::round(pixels * line_spacing);
    layout.pixels = pixels;
    const auto measure = [&](const char* b, const char* e) {
        return font.CalcTextSizeA(pixels, FLT_MAX, 0.0f, b, e).x;
    };
    const auto add = [&](const char* b, const char* e) {
        while (e > b && is_blank(e[-1])) --e;  // trailing blanks take no room
        const float w = measure(b, e);
        layout.lines.push_back({std::string_view(b, static_cast<std::size_t>(e - b)), w});
        layout.widest = std::max(layout.widest, w);
    };
    const auto skip_blanks = [](const char* p, const char* e) {
        while (p < e && is_blank(*p)) ++p;
        return p;
    };
    // A word runs to the next blank: "2,147,483,647" and "-5" are one word each.
    const auto word_end = [&](const char* p, const char* e) {
        p = skip_blanks(p, e);
        while (p < e && !is_blank(*p)) ++p;
        return p;
    };
    // A file path wider than a whole line would be set too small to read:
    // it is cut after a separator instead, as much of it as fits staying on
    // the line that starts at `line`. None fits: where the path starts the
    // line, it is cut at its first separator all the same; otherwise the
    // line ends at `otherwise`. A word of no letters ("12/40") is no path.
    const auto path_cut = [&](const char* line, const char* word, const char* word_e, const char* otherwise) {
        if (std::none_of(word, word_e, is_letter)) return otherwise;
        const char* first = nullptr;
        const char* best = nullptr;
        for (const char* c = word + 1; c + 1 < word_e; ++c) {
            // After a separator, not between two ("http://").
            if (!is_separator(c[0]) || is_separator(c[1])) continue;
            const char* cut = c + 1;
            if (first == nullptr) first = cut;
            if (measure(line, cut) > wrap_width) break;
            best = cut;
        }
        if (best != nullptr) return best;
        if (line == word && first != nullptr) return first;
        return otherwise;
    };

    const char* p = text.data();
    const char* const end = text.data() + text.size();
    while (true) {
        const char* paragraph_end = std::find(p, end, '\n');
        if (wrap_width <= 0.0f || p == paragraph_end) {
            add(p, paragraph_end);
        } else {
            const char* s = p;
            while (s < paragraph_end) {
                // Words join the line while it fits; the first one always,
                // however wide, for a word is never cut. A path wider than
                // a whole line is the one exception (see path_cut).
                const char* line_end = word_end(s, paragraph_end);
                if (measure(s, line_end) > wrap_width) {
                    line_end = path_cut(s, s, line_end, line_end);
                } else {
                    for (;;) {
                        const char* next = skip_blanks(line_end, paragraph_end);
                        if (next == paragraph_end) break;
                        const char* next_end = word_end(next, paragraph_end);
                        if (measure(s, next_end) <= wrap_width) {
                            line_end = next_end;
                            continue;
                        }
                        if (measure(next, next_end) > wrap_width) line_end = path_cut(s, next, next_end, line_end);
                        break;
                    }
                }
                add(s, line_end);
                s = skip_blanks(line_end, paragraph_end);  // a wrapped line starts at its word
            }
        }
        if (paragraph_end == end) break;
        p = paragraph_end + 1;
    }
    return layout;
}

text_layout text_layout::fit(const font_picker& pick, float pixels, std::string_view text, float width, float height,
                             bool wrap, float one_line_height) {
    const float wrap_width = wrap ? width : 0.0f;
    const auto at = [&](float size) { return make(pick(size), size, text, wrap_width); };
    const auto fits = [&](const text_layout& l) {
        // One line may stand taller than its box (a tight button); more may not.
        const float limit = l.lines.size() <= 1 ? one_line_height : height;
        return l.widest <= width + 0.5f && l.height() <= limit + 0.5f;
    };
    text_layout layout = at(pixels);
    if (fits(layout) || pixels <= min_pixels) return layout;
    // The largest size that fits, found by halving: wrapped text reflows at
    // every size, so no one ratio gives it.
    text_layout smallest = at(min_pixels);
    if (!fits(smallest)) return smallest;
    float lo = min_pixels, hi = pixels;
    for (int step = 0; step < 10; ++step) {
        const float mid = (lo + hi) / 2.0f;
        text_layout tried = at(mid);
        if (fits(tried)) {
            lo = mid;
            smallest = std::move(tried);
        } else {
            hi = mid;
        }
    }
    return smallest;
}

}  // namespace durnhollow
