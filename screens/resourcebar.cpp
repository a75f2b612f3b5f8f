/*
 * Draws the resource bar across the top 182 units of a screen: a plate, a row of four cells, a row
 * of three, and the date line. Each cell is an icon with a counter label beside it. The labels are
 * created without text, and their names are the handle by which other code can reach them.
 */
#include "screens/resourcebar.h"

namespace durnhollow {

namespace {

void add_cell(engine::screen& screen, const char* icon, const char* counter, engine::rect cell, float font) {
    using engine::widget_kind;
    // The icon is centred in the cell's height: a cell 52 high at y 8 puts it at y 14.
    engine::widget& picture = screen.add(std::string(counter) + "icon", widget_kind::image,
                                         {cell.x + 10, cell.y + (cell.h - 40) / 2, 40, 40});
    picture.set_picture(icon);
    // The text starts 6 after the icon and stops 4 before the cell's right edge, so a cell 180
    // wide leaves it 120.
    engine::widget& label = screen.add(counter, widget_kind::label, {cell.x + 56, cell.y, cell.w - 60, cell.h});
    label.style().font_size = font;
    label.style().align = engine::text_align::left;
}

}  // namespace

void add_resource_bar(engine::screen& screen) {
    using engine::widget_kind;
    // The plate is added before the cells, which are meant to show on top of it.
    engine::widget& plate = screen.add(resource_bar_plate, widget_kind::image, {0, 0, 720, 182});
    plate.set_color({0.07f, 0.06f, 0.06f, 0.96f});
    add_cell(screen, "icon_food", "foodcounter", {0, 8, 180, 52}, 30);
    add_cell(screen, "icon_wood", "woodcounter", {180, 8, 180, 52}, 30);
    add_cell(screen, "icon_steel", "steelcounter", {360, 8, 180, 52}, 30);
    add_cell(screen, "icon_prism", "prismcounter", {540, 8, 180, 52}, 30);
    add_cell(screen, "icon_manpower", "manpowercounter", {0, 66, 240, 72}, 24);
    add_cell(screen, "icon_stability", "stabilitycounter", {240, 66, 240, 72}, 24);
    add_cell(screen, "icon_day", "daycounter", {480, 66, 240, 72}, 26);
    engine::widget& date = screen.add("Date", widget_kind::label, {0, 142, 720, 36});
    date.style().font_size = 20;
    date.style().text_color = {0.72f, 0.68f, 0.60f, 1.0f};
}

}  // namespace durnhollow
