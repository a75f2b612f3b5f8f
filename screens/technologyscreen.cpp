/*
 * Lays out the research table as a strip of cards, two to a page, and attaches the components that
 * run it. Widget names built from a technology's key are the link between the halves: the layout
 * creates them, and the strip and the timer bars look them up by the same spelling. So the layouts
 * come first, the strip's frame before the cards that hang under it, and the components follow.
 */
#include "screens/technologyscreen.h"

#include <array>
#include <string>
#include <vector>

#include "clock/puppeteer.h"
#include "economy/researchtable.h"
#include "economy/technology_locks.h"
#include "economy/technologybuttonhandler.h"
#include "economy/technologypuppeteer.h"
#include "journal/runningtimers.h"
#include "journal/timerwatch.h"
#include "screens/captions.h"
#include "screens/layouttable.h"
#include "screens/palette.h"
#include "screens/resourcebar.h"
#include "screens/timerbars.h"
#include "screens/toastpanel.h"
#include "ui/menubuttonhandler.h"
#include "ui/musicscript.h"
#include "ui/musictracks.h"
#include "ui/tutorial.h"
#include "widgets/sideways_strip.h"

namespace durnhollow {

namespace {

// Opaque: the state and the button under it must not show through.
constexpr engine::color lock_plate{0.22f, 0.07f, 0.06f, 1.0f};

// Between the resource bar (to 182) and the resting toast (from 1090).
constexpr float card_top = 256;
// Cards end at 256 + 740 = 996, ten above the arrows at 1006.
constexpr float card_height = 740;
constexpr float card_width = 336;
// Leaves 12 between the two cards of a page.
constexpr float card_pitch = 348;  // two cards a page
// Centres the pair: 18 + 348 + 336 = 702, which leaves 18 of the 720 on the right as well.
constexpr float first_card_x = 18;
constexpr int cards_per_page = 2;
// A whole canvas a page, so that no sliver of the next page's card shows at
// the edges.
constexpr float page_width = 720;

// clang-format off
constexpr auto frame_rows = std::to_array<widget_row>({
    backdrop({0.08f, 0.08f, 0.09f, 1.0f}),
    button("back", {20, 192, 130, 52}, "Back", open("main"), look::order(24)),
    label("technologytitle", {380, 192, 320, 52}, "Technology", look::text(34).right()),
    group("techstrip", whole_canvas),
});

constexpr auto arrow_rows = std::to_array<widget_row>({
    button("scrollleft", {20, 1006, 170, 72}, "< Previous", {"sideways_strip.scroll", "left"}, look::order(26)),
    label("techpage", {210, 1006, 300, 72}, {}, look::caption(26)),
    button("scrollright", {530, 1006, 170, 72}, "More >", {"sideways_strip.scroll", "right"}, look::order(26)),
});
// clang-format on

std::string needs_text(const research_technology& t) {
    std::string out;
    for (const research_need& n : t.needs) {
        // An empty key is an unfilled slot of the needs list, not a prerequisite.
        if (n.key.empty()) continue;
        if (!out.empty()) out += ", ";
        // A need's own wording wins over the technology's title. Two needs read "A, B", and a list
        // with no filled slot gives "Nothing".
        out += std::string(n.shown.empty() ? research_name(n.key) : n.shown);
    }
    return out.empty() ? "Nothing" : out;
}

// The panel's label and button of this technology (the recruitment camp's
// are not named after its key).
technology_panel_row panel_row(std::string_view key) {
    for (const technology_panel_row& row : technologypuppeteer::rows()) {
        if (row.key == key) return row;
    }
    // A technology without a row of its own uses its bare key as the name of both its label and
    // its button.
    return {key, key, key};
}

// One card's rows.
void card_rows(layout_rows& rows, const research_technology& t, float x) {
    const std::string k(t.keys.done);
    // The rows keep views, so a composed name is given to rows.own; a view of the temporary string
    // would dangle.
    auto name = [&](const char* part) { return rows.own(k + part); };
    const std::string_view card_name = name("card");
    const std::string_view lock_name = name("lock");
    const float y = card_top;
    const float in = x + 14;
    const float w = card_width - 28;
    const technology_panel_row panel = panel_row(t.keys.done);
    const std::string_view time = rows.own("Takes " + std::to_string(t.minutes / 60) + " hours");
    // clang-format off
    rows.add(plate(card_name, {x, y, card_width, card_height}, palette::card).under("techstrip"));
    rows.add(label(name("name"), {in, y + 12, w, 80}, t.name, look::text(30)).under(card_name));
    rows.add(label(name("desc"), {in, y + 96, w, 140}, rows.own(captions::research_description(t)), look::caption(22)).under(card_name));
    rows.add(label(name("costcaption"), {in, y + 244, w, 30}, "Cost", look::caption(20)).under(card_name));
    // clang-format on
    // One line a cost, so that a cost the stores cannot pay is warned alone.
    float cost_y = y + 276;
    // There is room for two lines of 38: they end at y + 352, and the needs caption starts at y +
    // 360.
    for (const research_cost& c : t.costs) {
        if (c.resource.empty()) continue;
        // The name comes from the shared function, not from name(), so that other code asking it
        // for this cost finds this widget.
        rows.add(label(rows.own(research_cost_widget(t.keys.done, c.resource)), {in, cost_y, w, 38},
                       rows.own(captions::cost(c.amount, c.resource)), look::text(26))
                     .under(card_name));
        cost_y += 38;
    }
    // clang-format off
    rows.add(label(name("needscaption"), {in, y + 360, w, 30}, "Needs", look::caption(20)).under(card_name));
    rows.add(label(name("needs"), {in, y + 392, w, 92}, rows.own(needs_text(t)), look::text(22)).under(card_name));
    rows.add(label(name("time"), {in, y + 490, w, 36}, time, look::caption(22)).under(card_name));
    // The label and button take their names from the panel row, because these may differ from the
    // key.
    rows.add(label(panel.label, {in, y + 526, w, 56}, "Not started", look::text(28)).under(card_name));
    rows.add(sprite(name("done"), {x + 24, y + 528, 56, 56}, "tech_done").under(card_name).hidden());
    // Fits the gap between the state, which ends at y + 582, and the button at y + 604.
    add_timer_bar(rows, name("bar"), {in + 20, y + 584, w - 40, 8}, card_name);
    rows.add(button(panel.button, {x + 24, y + 604, card_width - 48, 112}, "Research", {"technologybuttonhandler.research", t.keys.done}, look::order(28)).under(card_name));
    // Over the state and the button while the technology cannot be started.
    rows.add(plate(lock_name, {x, y + 484, card_width, card_height - 484}, lock_plate).under(card_name).hidden());
    // The plate starts where the needs text ends, 392 + 92 = 484, so a locked card still shows its
    // name, cost and needs while the time, state and button are covered. The padlock is centred:
    // 136 + 64 + 136 = 336.
    rows.add(sprite(name("padlock"), {x + 136, y + 500, 64, 64}, "tech_locked").under(lock_name));
    rows.add(label(name("locked"), {in, y + 572, w, card_height - 588}, {}, look::text(24)).under(lock_name));
    // clang-format on
}

}  // namespace

void build_technology_screen(engine::screen& screen, game& g) {
    build_layout(screen, frame_rows);
    layout_rows rows;
    for (std::size_t i = 0; i < research_table.size(); ++i) {
        const std::size_t page_index = i / cards_per_page;  // whole pages
        const auto page = static_cast<float>(page_index);
        const auto place = static_cast<float>(i % cards_per_page);
        // Card 3, counting from 0, is on page 1 at place 1: 18 + 720 + 348 = 1086, the same spot
        // within its page as card 1 at 366.
        card_rows(rows, research_table[i], first_card_x + page * page_width + place * card_pitch);
    }
    build_layout(screen, rows);
    build_layout(screen, arrow_rows);
    add_resource_bar(screen);
    build_layout(screen, loading_cover);
    // Comes after the cards, the arrows and the loading cover, since messages are drawn above
    // them.
    add_toast_panel(screen);

    // The page count rounds up, so an odd last card gets a page of its own: five cards give (5 + 2
    // - 1) / 2 = 3.
    sideways_strip::parts strip{
        .strip = screen.find("techstrip"),
        .items = {},
        .left = screen.find("scrollleft"),
        .right = screen.find("scrollright"),
        .page_label = screen.find("techpage"),
        .page_width = page_width,
        .pages = static_cast<int>((research_table.size() + cards_per_page - 1) / cards_per_page)};
    for (const research_technology& t : research_table)
        strip.items.push_back(screen.find(std::string(t.keys.done) + "card"));

    screen.attach<puppeteer>(g, screen, puppeteer_options{.tutorial = startgame});
    screen.attach<technologybuttonhandler>(g, screen);
    screen.attach<technologypuppeteer>(g, screen);
    screen.attach<technology_locks>(g, screen);
    // Attached after the puppeteer and the technology components, so the bars take their frame
    // step after theirs.
    timer_bars& bars = attach_timer_bars(screen, g);
    for (std::size_t i = 0; i < research_table.size(); ++i) {
        // Card and timer are paired by index alone, so timers::research must keep the order of
        // research_table; otherwise a card would show another technology's progress.
        bars.add(std::string(research_table[i].keys.done) + "bar", timers::research[i]);
    }
    screen.attach<timer_watch>(g);
    screen.attach<menubuttonhandler>(g, screen);
    musicscript::place(g, music_tracks::background);
    screen.attach<sideways_strip>(screen, std::move(strip));
}

}  // namespace durnhollow
