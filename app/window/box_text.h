#pragma once
#include <cstddef>
#include <string>

namespace durnhollow {

// The text of a message box, broken into lines: SDL's box on X11 does not
// wrap, and one long line runs off the screen.
struct box_text {
    static std::string wrapped(const std::string& text, std::size_t width = 64);
};

}  // namespace durnhollow
