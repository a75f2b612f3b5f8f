#include "screens/toastpanel.h"

#include <algorithm>

#include "engine/geometry.h"
#include "feedback/Toast.h"

namespace durnhollow {

void add_toast_panel(engine::screen& screen, float top) {
    using engine::widget_kind;
    constexpr float height = 130.0f;
    engine::widget& panel = screen.add("toast", widget_kind::image, {40, top, 640, height});
    panel.set_color({0.10f, 0.09f, 0.11f, 0.94f});
    // At rest wholly below the canvas's bottom edge (y points up in offsets).
    const float below = std::max(260.0f, engine::canvas_height - top + 10.0f);
    panel.set_slide({"isToastUp", {0, -below}, {0, 0}, 0.25f});
    engine::widget& text = screen.add("toastText", widget_kind::label, {64, top + 10, 592, height - 20}, &panel);
    text.style().font_size = 28;
    static const Toast::palette palette = {{
        {0.10f, 0.09f, 0.11f, 0.94f},  // Dark
        {0.55f, 0.10f, 0.10f, 0.94f},  // Red
        {0.12f, 0.42f, 0.18f, 0.94f},  // Green
        {0.12f, 0.24f, 0.52f, 0.94f},  // Blue
        {0.48f, 0.12f, 0.48f, 0.94f},  // Magenta
        {0.74f, 0.36f, 0.52f, 0.94f},  // Pink
    }};
    Toast::attach(screen, panel, text, palette);
}

}  // namespace durnhollow
