/*
 * Lays out the list of what is due and the projected stores: cards, titles and the Back button
 * come from a constant table, then two loops make a pair of empty labels for each entry. The
 * labels' names come from forecast_widgets instead of being spelled here. The cards are built
 * first, so that the labels draw above them.
 */
#include "screens/forecastscreen.h"

#include <string>

#include "clock/puppeteer.h"
#include "forecast/forecastbuttonhandler.h"
#include "forecast/forecastpuppeteer.h"
#include "forecast/forecastwidgets.h"
#include "forecast/storeprojection.h"
#include "screens/layouttable.h"
#include "screens/palette.h"
#include "screens/resourcebar.h"

namespace durnhollow {

namespace {

constexpr float due_top = 256;
constexpr float due_step = 66;
constexpr float stores_top = 896;
constexpr float stores_step = 88;

// clang-format off
constexpr auto frame_rows = std::to_array<widget_row>({
    backdrop({0.08f, 0.08f, 0.10f, 1.0f}),
    label("title", {20, 190, 680, 56}, "What's next", look::text(40)),
    plate("duecard", {12, 248, 696, 586}, palette::card),
    label(forecast_widgets::due_more, {28, 790, 664, 36}, {}, look::caption(22).left()),
    plate("storescard", {12, 844, 696, 318}, palette::card),
    label("storestitle", {28, 850, 664, 40}, "At the current rates", look::text(28).left()),
    button("back", {195, 1178, 330, 84}, "Back", {"forecastbuttonhandler.back"}, look::order(30)),
});
// clang-format on

layout_rows line_rows() {
    layout_rows rows;
    for (std::size_t i = 0; i < forecast_widgets::due_rows; ++i) {
        const float y = due_top + due_step * static_cast<float>(i);
        // own() keeps the composed name in a deque, whose elements stay put as it grows, so the
        // views in earlier rows hold until the layout is built.
        rows.add(label(rows.own(forecast_widgets::due_what(i)), {28, y, 664, 34}, {}, look::text(25).left()));
        rows.add(label(rows.own(forecast_widgets::due_when(i)), {28, y + 34, 664, 28}, {}, look::caption(20).left()));
    }
    for (std::size_t i = 0; i < projection_hours.size(); ++i) {
        const float y = stores_top + stores_step * static_cast<float>(i);
        rows.add(label(rows.own(forecast_widgets::stores(i)), {28, y, 664, 36}, {}, look::text(24).left()));
        rows.add(label(rows.own(forecast_widgets::affordable(i)), {28, y + 36, 664, 50}, {}, look::caption(19).left()));
    }
    return rows;
}

}  // namespace

void build_forecast_screen(engine::screen& screen, game& g) {
    build_layout(screen, frame_rows);
    build_layout(screen, line_rows());
    add_resource_bar(screen);
    screen.attach<puppeteer>(g, screen);
    screen.attach<forecastpuppeteer>(g, screen);
    screen.attach<forecastbuttonhandler>(g, screen);
}

}  // namespace durnhollow
