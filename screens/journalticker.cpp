/*
 * Adds two groups that start hidden and can be shown apart: the ticker line, and the badge on the
 * corner of the Journal button. Their plates and labels are children, so switching the group is
 * enough.
 */
#include "screens/journalticker.h"

#include <array>

#include "journal/tickerpuppeteer.h"
#include "screens/layouttable.h"
#include "screens/palette.h"

namespace durnhollow {

namespace {

constexpr engine::color ticker_plate{0.07f, 0.06f, 0.06f, 0.88f};
constexpr engine::color badge_plate{0.70f, 0.12f, 0.10f, 1.0f};

// clang-format off
constexpr auto ticker_rows = std::to_array<widget_row>({
    group("journalticker", {8, 296, 520, 48}).hidden(),
    plate("journaltickerplate", {8, 296, 520, 48}, ticker_plate).under("journalticker"),
    label("journaltickertext", {16, 296, 504, 48}, {}, look::plain(21)).under("journalticker"),
    button("journalbutton", {594, 1008, 120, 56}, "Journal", open("journal"), look::plain(24).on(palette::menu_plate)),
    group("journalbadge", {680, 996, 38, 30}).under("journalbutton").hidden(),
    plate("journalbadgeplate", {680, 996, 38, 30}, badge_plate).under("journalbadge"),
    label("journalcount", {680, 996, 38, 30}, {}, look::plain(18)).under("journalbadge"),
});
// clang-format on

}  // namespace

// Attaches no menubuttonhandler, which the Journal button's action names, so the calling screen
// has to. Call this before adding panels and covers, since later widgets draw above earlier ones.
void add_journal_ticker(engine::screen& screen, game& g) {
    build_layout(screen, ticker_rows);
    screen.attach<tickerpuppeteer>(g, screen);
}

}  // namespace durnhollow
