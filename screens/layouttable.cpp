/*
 * Turns table rows into live widgets in one pass, in row order, so a parent has to come before its
 * children.
 */
#include "screens/layouttable.h"

#include <string>

#include "widgets/colours.h"

namespace durnhollow {

void build_layout(engine::screen& screen, std::span<const widget_row> rows) {
    for (const widget_row& row : rows) {
        // The search is by name on the screen, so a parent may also come from an earlier
        // build_layout call.
        engine::widget* parent = row.parent.empty() ? nullptr : screen.find(std::string(row.parent));
        // The row's views are copied into strings, so the caller's texts need to live only until
        // this call returns.
        engine::widget& w = screen.add(std::string(row.name), row.kind, row.box, parent);
        if (!row.picture.empty()) w.set_picture(std::string(row.picture));
        if (!row.text.empty()) w.set_text(std::string(row.text));
        const widget_look& look = row.look;
        w.set_color(look.tint);
        engine::widget_style& style = w.style();
        // A size of zero leaves the widget's own font size as it was.
        if (look.font_size > 0) style.font_size = look.font_size;
        style.align = look.align;
        style.text_color = look.text_color;
        style.plate = look.plate;
        style.warning_color = palette::warning_ink;
        w.set_scale(look.scale);
        if (look.hidden) w.set_active(false);
        w.set_role(row.role);
        if (!row.action.method.empty()) {
            screen.bind(w, std::string(row.action.method), std::string(row.action.argument));
        }
    }
}

}  // namespace durnhollow
