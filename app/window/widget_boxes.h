#pragma once
#include <functional>
#include <map>
#include <string>

namespace engine {
class screen;
}

namespace durnhollow {

// How large a widget's text was drawn, in canvas units: its widest line,
// the block's height and the type's size.
struct text_extent {
    float width = 0.0f;
    float height = 0.0f;
    float pixels = 0.0f;
};
// By widget name, for the widgets whose text the last frame drew.
using text_extents = std::map<std::string, text_extent, std::less<>>;

// Where the shown screen's widgets stand, for a test that clicks them by
// name: "screen NAME", then a line a widget in drawing order,
// "NAME KIND X Y W H VISIBLE REACHED" in canvas units (the box placed_frame()
// gives), VISIBLE 1 when shown and REACHED 1 when a click at its centre gets
// to it rather than to something over it. Removed widgets are left out;
// no screen yet is "screen none". Given the texts the screen was last drawn
// with, each line goes on with "TEXT_W TEXT_H TEXT_SIZE" (the text_extent),
// or "- - -" for a widget with no text drawn.
struct widget_boxes {
    static std::string text(const engine::screen* shown, const text_extents* drawn = nullptr);
};

}  // namespace durnhollow
