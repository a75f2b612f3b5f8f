/*
 * Lays out the "While you were away" panel and connects its two components: awaypuppeteer hands
 * over the report's lines, and line_list shows them in a fixed set of rows that the arrow buttons
 * scroll. The widgets are built first because both the list and the plate are looked up by name.
 */
#include "screens/awaypanel.h"

#include <string>
#include <vector>

#include "journal/awaypuppeteer.h"
#include "screens/layouttable.h"
#include "widgets/line_list.h"

namespace durnhollow {

namespace {

constexpr float top = 252.0f;
// Seven rows of 48 from y 346 end at 682; the totals follow at 684 and the buttons at 782, inside
// the panel's end at 836. Changing the row count or height means moving these too.
constexpr float row_top = top + 94.0f;
constexpr float row_height = 48.0f;
constexpr int rows = 7;
constexpr engine::color panel_plate{0.10f, 0.09f, 0.08f, 1.0f};

// clang-format off
layout_rows panel_rows() {
    layout_rows r;
    r.add(group("awaypanel", {20, top, 680, 584}));
    r.add(plate("awayplate", {20, top, 680, 584}, panel_plate).under("awaypanel"));
    r.add(label("awaytitle", {40, top + 10, 640, 44}, {}, look::plain(32)).under("awaypanel"));
    r.add(label("awaytime", {40, top + 54, 640, 32}, {}, look::caption(22)).under("awaypanel"));
    for (int i = 0; i < rows; ++i) {
        const std::string_view name = r.own("awayline" + std::to_string(i));
        r.add(label(name, {40, row_top + row_height * static_cast<float>(i), 640, row_height}, {}, look::text(20).left()).under("awaypanel"));
    }
    r.add(label("awaytotals", {40, row_top + row_height * rows + 2, 640, 52}, {}, look::caption(20)).under("awaypanel"));
    r.add(button("awayup", {40, top + 530, 110, 46}, "\u2191", {"awaylist.scroll", "up"}, look::menu(26)).under("awaypanel"));
    r.add(button("awaydown", {160, top + 530, 110, 46}, "\u2193", {"awaylist.scroll", "down"}, look::menu(26)).under("awaypanel"));
    r.add(button("awayclose", {460, top + 530, 220, 46}, {}, {"awaypuppeteer.close"}, look::order(24)).under("awaypanel").closes_panel());
    return r;
}
// clang-format on

}  // namespace

void add_away_panel(engine::screen& screen, game& g, bool opens_by_itself, std::function<void(bool open)> on_open) {
    build_layout(screen, panel_rows());
    // Keeps a press on the panel's empty parts from reaching the widgets it covers.
    screen.find("awayplate")->style().blocks_clicks = true;
    line_list::parts list;
    for (int i = 0; i < rows; ++i) list.rows.push_back(screen.find("awayline" + std::to_string(i)));
    list.up = screen.find("awayup");
    list.down = screen.find("awaydown");
    // "awaylist" is the name the arrow buttons' scroll actions are addressed to. The list is
    // attached before the puppeteer, whose callback holds a reference to it.
    line_list& lines = screen.attach<line_list>(screen, "awaylist", list);
    screen.attach<awaypuppeteer>(
        g, screen, [&lines](std::vector<std::string> l) { lines.set_lines(std::move(l)); },
        awaypuppeteer::options{opens_by_itself, std::move(on_open)});
}

}  // namespace durnhollow
