/*
 * Fills lines greedily, counting bytes and keeping the newlines already there; a word longer than
 * the width stays whole.
 */
#include "app/window/box_text.h"

#include <algorithm>

namespace durnhollow {

std::string box_text::wrapped(const std::string& text, std::size_t width) {
    std::string out;
    std::size_t column = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            out += '\n';
            column = 0;
            ++i;
            continue;
        }
        const std::size_t end = std::min(text.find_first_of(" \n", i), text.size());
        const std::size_t word = end - i;
        // With width 5, "ab cd ef" keeps cd beside ab, as 2 + 1 + 2 is 5, and breaks before ef.
        if (column > 0 && column + 1 + word > width) {
            out += '\n';
            column = 0;
        } else if (column > 0) {
            out += ' ';
            ++column;
        }
        out.append(text, i, word);
        column += word;
        i = end;
        if (i < text.size() && text[i] == ' ') ++i;
    }
    return out;
}

}  // namespace durnhollow
