/*
 * Shows the journal through a fixed set of line labels handed to a line_list, so the number of
 * widgets does not grow with the journal. The journalpuppeteer passes its lines to that list
 * through a callback. The labels and scroll buttons share one group, which is switched off as a
 * whole while the away report is open.
 */
#include "screens/journalscreen.h"

#include <string>
#include <vector>

#include "forecast/forecastbuttonhandler.h"
#include "journal/journalpuppeteer.h"
#include "screens/awaypanel.h"
#include "screens/layouttable.h"
#include "screens/palette.h"
#include "widgets/line_list.h"

namespace durnhollow {

namespace {

constexpr float row_top = 110.0f;
constexpr float row_height = 50.0f;
// 21 rows of 50 from 110 end at 1160, 20 above the scroll buttons at 1180; a 22nd would end at
// 1210 and run over them.
constexpr int rows = 21;

// clang-format off
layout_rows journal_rows() {
    layout_rows r;
    r.add(backdrop({0.09f, 0.08f, 0.07f, 1.0f}));
    r.add(button("back", {20, 24, 140, 60}, "Back", {"journalpuppeteer.back"}, look::menu(26)));
    r.add(label("journaltitle", {170, 24, 260, 60}, {}, look::plain(34)));
    r.add(button("journallastaway", {440, 24, 260, 60}, {}, {"awaypuppeteer.open"}, look::menu(22)));
    r.add(group("journallist", {20, row_top, 680, row_height * rows}));
    for (int i = 0; i < rows; ++i) {
        const std::string_view name = r.own("journalline" + std::to_string(i));
        r.add(label(name, {30, row_top + row_height * static_cast<float>(i), 660, row_height}, {}, look::text(19).left()).under("journallist"));
    }
    // The action's first part, "journallines", has to match the name the line_list is attached
    // under.
    r.add(button("journalup", {30, 1180, 160, 70}, "\u2191", {"journallines.scroll", "up"}, look::menu(30)).under("journallist"));
    r.add(button("journaldown", {210, 1180, 160, 70}, "\u2193", {"journallines.scroll", "down"}, look::menu(30)).under("journallist"));
    r.add(button("whatsnext", {440, 1180, 260, 70}, "What's next", {"forecastbuttonhandler.open"}, look::menu(24)));
    return r;
}
// clang-format on

}  // namespace

void build_journal_screen(engine::screen& screen, game& g) {
    build_layout(screen, journal_rows());
    line_list::parts list;
    // Collected from top to bottom by the names journal_rows gave them, so the layout has to be
    // built before this.
    for (int i = 0; i < rows; ++i) list.rows.push_back(screen.find("journalline" + std::to_string(i)));
    list.up = screen.find("journalup");
    list.down = screen.find("journaldown");
    line_list& lines = screen.attach<line_list>(screen, "journallines", list);
    // The callback holds a reference to the list, so the list has to be attached first.
    screen.attach<journalpuppeteer>(g, screen, [&lines](std::vector<std::string> l) { lines.set_lines(std::move(l)); });
    screen.attach<forecastbuttonhandler>(g, screen);
    // The away report stands over the list, which keeps still meanwhile.
    engine::widget* list_group = screen.find("journallist");
    add_away_panel(screen, g, false, [list_group](bool open) { list_group->set_active(!open); });
}

}  // namespace durnhollow
