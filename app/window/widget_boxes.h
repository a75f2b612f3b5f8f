#pragma once
#include <string>

namespace engine {
class screen;
}

namespace durnhollow {

// Where the shown screen's widgets stand, for a test that clicks them by
// name: "screen NAME", then a line a widget in drawing order,
// "NAME KIND X Y W H VISIBLE REACHED" in canvas units (the box placed_frame()
// gives), VISIBLE 1 when shown and REACHED 1 when a click at its centre gets
// to it rather than to something over it. Removed widgets are left out;
// no screen yet is "screen none".
struct widget_boxes {
    static std::string text(const engine::screen* shown);
};

}  // namespace durnhollow
