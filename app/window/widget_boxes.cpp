/*
 * Writes a screen's widgets as plain text in one pass, keeping nothing between calls. Each line is
 * built from the name and kind, then numbers added by put(), which supplies the space before each.
 */
#include "app/window/widget_boxes.h"

#include <charconv>

#include "engine/screen.h"

namespace durnhollow {
namespace {

void put(std::string& out, float value) {
    char buffer[32];
    // Gives the shortest digits that read back as the same float, whatever the locale; on an error
    // only the space is added.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out += ' ';
    out.append(buffer, error == std::errc() ? end : buffer);
}

}  // namespace

std::string widget_boxes::text(const engine::screen* shown, const text_extents* drawn) {
    if (shown == nullptr) return "screen none\n";
    std::string out = "screen " + shown->name() + '\n';
    for (const auto& owned : shown->widgets()) {
        const engine::widget& w = *owned;
        if (w.removed()) continue;
        const engine::rect r = w.placed_frame();
        out += w.name() + ' ' + engine::to_string(w.kind());
        for (const float v : {r.x, r.y, r.w, r.h}) put(out, v);
        // Compares addresses, not names: a box at 100,40 sized 200x60 is probed at 200,70.
        const bool reached = shown->topmost_at({r.x + r.w / 2, r.y + r.h / 2}) == &w;
        out += w.visible() ? " 1" : " 0";
        out += reached ? " 1" : " 0";
        if (drawn != nullptr) {
            if (const auto found = drawn->find(w.name()); found != drawn->end()) {
                for (const float v : {found->second.width, found->second.height, found->second.pixels}) put(out, v);
            } else {
                out += " - - -";
            }
        }
        out += '\n';
    }
    return out;
}

}  // namespace durnhollow
