/*
 * Builds the army screen: a fixed table holds the order forms, while the training rows and the
 * wall columns are computed from the rule tables, so a new kind or direction brings its own
 * widgets. Widgets are tied to the code by name and by action strings such as
 * "trainbuttonhandler.train". The layouts therefore come first, then the dropdown options, which
 * look their widgets up, and last the components that drive the screen. Names and texts put
 * together at run time are stored in the layout_rows that use them, since the rows take string
 * views.
 */
#include "screens/armyscreen.h"

#include <array>
#include <string>
#include <vector>

#include "army/armybuttonhandler.h"
#include "army/armypuppeteer.h"
#include "army/guardwalls.h"
#include "army/trainbuttonhandler.h"
#include "army/trainingtable.h"
#include "clock/puppeteer.h"
#include "core/directions.h"
#include "forecast/formtimes.h"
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

namespace durnhollow {

namespace {

// The argument is the kind's own action text from the training table, so the Train buttons share
// one handler method.
constexpr widget_action train(std::string_view troops) {
    return {"trainbuttonhandler.train", troops};
}
// The two order buttons share this method too and differ only in the argument, "moveguards" or
// "expedition".
constexpr widget_action command(std::string_view order) {
    return {"armybuttonhandler.command", order};
}
constexpr widget_look field_look = look::field(26);
constexpr widget_look order = look::order(22);
constexpr widget_look count = look::text(30);

// clang-format off
// Everything fits between the resource bar (to 182) and the resting toast
// (from 1090): the engine has no scrolling.
constexpr auto army_rows = std::to_array<widget_row>({
    backdrop({0.08f, 0.09f, 0.10f, 1.0f}),
    button("back", {20, 192, 130, 52}, "Back", open("main"), order),
    label("armytitle", {170, 192, 380, 52}, "Army", look::text(34)),

    // The guard order: how many guards the chosen wall should have.
    label("guardwallcaption",   {20, 622, 240, 26},  "Wall",          look::caption(18)),
    label("guardamountcaption", {276, 622, 180, 26}, "Guards wanted", look::caption(18)),
    dropdown("guard_Dropdown",       {20, 650, 240, 64},  field_look),
    field("stationaryguardamount",   {276, 650, 180, 64}, field_look),
    button("reinforce", {472, 650, 228, 64}, "Reinforce this wall", command("moveguards"), order),
    label("guardreason", {276, 714, 424, 20}, {}, look::text(16).right().in(palette::warning_ink)),
    label("guardarrival", {472, 622, 228, 26}, {}, look::caption(16)),

    // One wall in detail.
    label("wallcaption", {20, 734, 240, 26}, "Wall in detail", look::caption(18)),
    dropdown("walldropdown", {20, 762, 240, 64}, field_look),
    label("currentlyherestationaryguards", {276, 762, 210, 64}, {}, look::caption(22)),
    label("enroute",                       {490, 762, 210, 64}, {}, look::caption(22)),

    // The expedition order.
    label("directioncaption", {20, 846, 200, 26},  "Direction",     look::caption(18)),
    label("scoutscaption",    {236, 846, 140, 26}, "Scouts",        look::caption(18)),
    label("distancecaption",  {392, 846, 120, 26}, "Distance (km)", look::caption(18)),
    dropdown("m_Dropdown",            {20, 874, 200, 64},  field_look),
    field("scoutinglegionamount",     {236, 874, 140, 64}, field_look),
    field("scoutinglegiondistance",   {392, 874, 120, 64}, field_look),
    button("sendexpedition", {528, 874, 172, 64}, "Send on expedition", command("expedition"), order),
    label("expeditionreason", {236, 940, 464, 24}, {}, look::text(16).right().in(palette::warning_ink)),
    // Left, small: the refusal's reason takes the row's right side.
    label("expeditionback", {20, 942, 400, 24}, {}, look::caption(15).left()),

    button("expeditionsbutton", {20, 972, 330, 64},  "Expedition reports", open("expeditions"), order),
    button("policebutton",      {370, 972, 330, 64}, "Police duty",        open("police"),      order),
});
// clang-format on

// The troops' names, in the order of the training table.
constexpr std::array<std::string_view, training_kinds.size()> troop_names = {"Military Police", "Scouting Legion",
                                                                             "Stationary Guard"};

// Training: one row a kind, 80 apart. A button's caption is the time left in
// its run, with the run's bar under it; below, what a batch costs and how
// long it trains (written by the panel: the training devices shorten it).
layout_rows training_rows() {
    layout_rows rows;
    for (std::size_t i = 0; i < training_kinds.size(); ++i) {
        const training_kind& k = training_kinds[i];
        // Rows start at y 256, 336 and 416. The third one's costs end at 416 + 46 + 28 = 490, just
        // above the walls header at 500, so a further row would run into it.
        const float y = 256 + 80 * static_cast<float>(i);
        // The action text is the prefix of this row's widget names. build_army_screen puts the
        // bar's name together from the same text, so both places must change together.
        const std::string name(k.action);
        // clang-format off
        rows.add(label(rows.own(name + "name"), {20, y, 200, 44}, troop_names[i], look::caption(22).left()));
        rows.add(button(rows.own("train" + name), {230, y, 320, 44}, "Train", train(k.action), order));
        // The bar lies inside the button's lower edge: 10 in from each side, and ending at y + 42
        // of the button's 44.
        add_timer_bar(rows, rows.own(name + "bar"), {240, y + 37, 300, 5});
        rows.add(label(rows.own(name + "available"), {560, y, 140, 72}, "Available:\n0", look::caption(20)));
        // clang-format on
        float x = 20;
        for (const training_cost& c : k.costs) {
            // A resource the kind doesn't need gets no label, and x stays where it is, so no gap
            // is left in the line.
            if (c.amount == 0) continue;
            const std::string_view text = rows.own(captions::cost(c.amount, c.resource.name()));
            // As wide as its text, so that the costs read as one line.
            const float w = 12 + 9.5f * static_cast<float>(text.size());
            // The width is an estimate from the character count: "500 food" has 8, which gives 12
            // + 76 = 88, so the next cost starts at x 108.
            rows.add(label(rows.own(training_cost_widget(k, c)), {x, y + 46, w, 28}, text, look::text(18).left()));
            x += w;
        }
        // Starts at x 470 on the same line as the costs, which start at 20, so all costs of a kind
        // together have 450 before they run under it.
        rows.add(label(rows.own(name + "runtime"), {470, y + 46, 80, 28}, {}, look::caption(18).right()));
    }
    return rows;
}

// Guards standing on each wall, a column a direction in the directions' order.
layout_rows wall_rows() {
    layout_rows rows;
    rows.add(label("wallsheader", {20, 500, 680, 32}, "Guards on the walls", look::caption(22)));
    // Four columns of 170 take 680, the header's full width from x 20 to 700.
    constexpr float column = 170;
    for (std::size_t i = 0; i < directions.size(); ++i) {
        const direction& d = directions[i];
        const float x = 20 + column * static_cast<float>(i);
        const std::string key(d.key);
        rows.add(label(rows.own(key + "name"), {x, 536, column, 28}, d.name, look::caption(20)));
        // The "0" only stands until a count is written to the widget, which is found by "guards"
        // and the direction's key.
        rows.add(label(rows.own("guards" + key), {x, 566, column, 44}, "0", count));
    }
    return rows;
}

// Keeps the order of the directions table, so the index of an option is also the index of its
// direction.
std::vector<std::string> direction_options() {
    std::vector<std::string> names;
    for (const direction& d : directions) names.emplace_back(d.name);
    return names;
}

// The dropdown must already be laid out, as the widget found is used directly. The first option is
// selected at once, so the list must not be empty.
void offer(engine::screen& screen, const std::string& dropdown, std::vector<std::string> options) {
    engine::widget* w = screen.find(dropdown);
    w->set_options(std::move(options));
    w->select(0);
}

}  // namespace

void build_army_screen(engine::screen& screen, game& g) {
    build_layout(screen, army_rows);
    build_layout(screen, training_rows());
    build_layout(screen, wall_rows());
    std::vector<std::string> walls;
    walls.reserve(guard_walls.size());
    // The wall dropdowns take their options from the guard_walls table, not from the directions
    // that name the columns above.
    for (const guard_wall& w : guard_walls) walls.emplace_back(w.option);
    // offer takes its list by value, so the same walls can fill both dropdowns.
    offer(screen, "guard_Dropdown", walls);
    offer(screen, "walldropdown", walls);
    offer(screen, "m_Dropdown", direction_options());

    add_resource_bar(screen);
    build_layout(screen, loading_cover);
    add_toast_panel(screen);

    screen.attach<puppeteer>(g, screen, puppeteer_options{.tutorial = startgame});
    screen.attach<armybuttonhandler>(g, screen);
    screen.attach<trainbuttonhandler>(g, screen);
    screen.attach<armypuppeteer>(g, screen);
    timer_bars& bars = attach_timer_bars(screen, g);
    // Kind i is paired with timer i, so timers::training must keep the order of the training
    // table; otherwise a bar would show another kind's run.
    for (std::size_t i = 0; i < training_kinds.size(); ++i) {
        bars.add(std::string(training_kinds[i].action) + "bar", timers::training[i]);
    }
    screen.attach<timer_watch>(g);
    screen.attach<formtimes>(g, screen, palette::warning_ink);
    screen.attach<menubuttonhandler>(g, screen);
    musicscript::place(g, music_tracks::background);
}

}  // namespace durnhollow
