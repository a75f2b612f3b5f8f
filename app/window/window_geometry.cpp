/*
 * Turns the window's remembered size, place and full-screen state from settings text into values
 * that suit the displays there are now, and back into text. Reading starts from the defaults and
 * overwrites only what passes its checks, so one bad value does not stop the others from being
 * read. The size is settled before the place, which is judged by where the window's middle falls.
 */
#include "app/window/window_geometry.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "platform/real/quoted_text.h"

namespace durnhollow {
namespace {

// Far past any display, short of overflowing an int when added together.
constexpr int coordinate_limit = 1 << 20;

// Takes the text whole or not at all: from_chars skips no blanks and accepts no plus sign, and
// anything left over is a failure. So "-12" gives -12, while "12px", " 12" and "+12" give nothing.
std::optional<int> whole_number(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < -coordinate_limit || value > coordinate_limit)
        return std::nullopt;
    return value;
}

// "AxB" or "A,B".
bool number_pair(std::string_view text, char between, int& first, int& second) {
    // Splits at the first separator: "1x2x3" leaves "2x3" as its second half, which fails. The
    // outputs are written only once both halves are read.
    const std::size_t at = text.find(between);
    if (at == std::string_view::npos) return false;
    const std::optional<int> a = whole_number(text.substr(0, at));
    const std::optional<int> b = whole_number(text.substr(at + 1));
    if (!a || !b) return false;
    first = *a;
    second = *b;
    return true;
}

// The right and bottom edges lie outside: a display at 0 that is 1920 wide holds x 1919, not 1920.
bool holds(const display_bounds& d, int x, int y) {
    return x >= d.x && y >= d.y && x < d.x + d.width && y < d.y + d.height;
}

std::string default_size_text() {
    return std::to_string(window_geometry::default_width) + "x" + std::to_string(window_geometry::default_height);
}

}  // namespace

window_geometry window_geometry::remembered(const platform::window_settings& saved,
                                            const std::vector<display_bounds>& displays,
                                            std::vector<std::string>& warnings) {
    window_geometry g;
    if (!saved.size.empty()) {
        int w = 0, h = 0;
        if (!number_pair(saved.size, 'x', w, h) || w <= 0 || h <= 0) {
            warnings.push_back("The remembered window size " + platform::quoted_text(saved.size) +
                               " is not WIDTHxHEIGHT: the window opens at " + default_size_text());
        } else if (!displays.empty() && std::none_of(displays.begin(), displays.end(), [&](const display_bounds& d) {
                       // Both sides must fit the same display: 1500x1500 fits neither 1920x1080
                       // nor 1080x1920.
                       return w <= d.width && h <= d.height;
                   })) {
            warnings.push_back("The remembered window size " + platform::quoted_text(saved.size) +
                               " is bigger than every display: the window opens at " + default_size_text());
        } else {
            g.width = w;
            g.height = h;
        }
    }
    if (!saved.position.empty()) {
        int x = 0, y = 0;
        if (!number_pair(saved.position, ',', x, y)) {
            warnings.push_back("The remembered window position " + platform::quoted_text(saved.position) +
                               " is not X,Y: the window opens centred");
        } else if (displays.empty() || std::any_of(displays.begin(), displays.end(), [&](const display_bounds& d) {
                       // Uses the size settled above. At 1800,100 a 450x800 window has its middle
                       // at 2025,500, off a lone 1920x1080 display at 0,0, so placed stays false,
                       // without a warning.
                       return holds(d, x + g.width / 2, y + g.height / 2);
                   })) {
            g.placed = true;
            g.x = x;
            g.y = y;
        }
    }
    if (saved.fullscreen == "on") {
        g.fullscreen = true;
    } else if (!saved.fullscreen.empty() && saved.fullscreen != "off") {
        warnings.push_back("The remembered full screen " + platform::quoted_text(saved.fullscreen) +
                           " is not on or off: the window opens windowed");
    }
    return g;
}

platform::window_settings window_geometry::saved() const {
    platform::window_settings s;
    s.size = std::to_string(width) + "x" + std::to_string(height);
    // Left empty when not placed, which remembered() takes as centred without a warning.
    if (placed) s.position = std::to_string(x) + "," + std::to_string(y);
    s.fullscreen = fullscreen ? "on" : "off";
    return s;
}

}  // namespace durnhollow
