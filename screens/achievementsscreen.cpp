#include "screens/achievementsscreen.h"

#include <array>
#include <string>

#include "screens/captions.h"
#include "screens/layouttable.h"
#include "screens/palette.h"
#include "screens/toastpanel.h"
#include "ui/achievementspuppeteer.h"
#include "ui/achievementtable.h"
#include "ui/menubuttonhandler.h"
#include "ui/musicscript.h"
#include "ui/musictracks.h"
#include "ui/referralbuttonhandler.h"

namespace durnhollow {

namespace {

constexpr engine::color gold_plate{0.46f, 0.34f, 0.12f, 0.96f};

constexpr widget_look caption = look::caption(28).left();
constexpr widget_look value = look::text(30).right();

// clang-format off
constexpr auto header_rows = std::to_array<widget_row>({
    backdrop({0.08f, 0.08f, 0.10f, 1.0f}),
    label("title", {40, 30, 640, 80}, "Achievements", look::text(46)),
    plate("statscard", {12, 120, 696, 220}, palette::card),
    label("titanscaption",      {36, 132, 420, 46},  "Titans slain",     caption),
    label("totaltitanskilled",  {460, 132, 224, 46}, "0",                value),
    label("daycaption",         {36, 182, 420, 46},  "Day of this game", caption),
    label("daystat",            {460, 182, 224, 46}, "1",                value),
    label("agecaption",         {36, 232, 420, 46},  "Highest age",      caption),
    label("highestage",         {460, 232, 224, 46}, "1",                value),
    label("expeditionscaption", {36, 282, 420, 46},  "Expeditions sent", caption),
    label("totalexpeditions",   {460, 282, 224, 46}, "0",                value),
});
// clang-format on

// How each achievement of the rules is shown, in their order: its widgets
// are named after its award flag ("achievement1card"...).
struct achievement_card {
    std::string_view icon, name, description;
};
constexpr std::array<achievement_card, achievement_rules.size()> achievement_cards = {{
    {"achievement_fortnight", "Fourteen Dawns", "Keep the city standing until the fourteenth day."},
    {"achievement_slayer", "Titanbane", {}},  // composed: its number is the rule's
    {"achievement_flight", "Into the Air", "Research Vertical Maneuvering Equipment."},
    {"achievement_powder", "Black Powder", "Research gunpowder."},
}};

// One achievement's card, 150 apart from the top: the icon, the name plate
// (lit once awarded) and the description that "Completed!" replaces.
layout_rows card_rows() {
    layout_rows rows;
    float y = 356;
    for (std::size_t i = 0; i < achievement_cards.size(); ++i) {
        const achievement_card& c = achievement_cards[i];
        const achievement_rule& rule = achievement_rules[i];
        const std::string flag(rule.flag.name());
        const std::string_view description =
            c.description.empty() ? rows.own(captions::achievement_description(rule)) : c.description;
        // clang-format off
        rows.add(plate(rows.own(flag + "card"), {12, y, 696, 140}, palette::card));
        rows.add(picture(rows.own(flag + "icon"), {28, y + 14, 112, 112}, c.icon));
        rows.add(button(rows.own(flag), {156, y + 12, 536, 54}, c.name, {}, look::order(28).on(gold_plate)));
        rows.add(label(rows.own(flag + "desc"), {156, y + 72, 536, 60}, description, look::caption(24).left()));
        // clang-format on
        y += 150;
    }
    return rows;
}

// clang-format off
constexpr auto referral_rows = std::to_array<widget_row>({
    label("referralcaption", {24, 956, 672, 40}, "Your referral link: share it with a friend", look::caption(24).left()),
    // As wide as the cards and small enough to show the whole link.
    field("referral", {12, 1000, 696, 60}, look::text(20).left()),
    button("copylink", {24, 1066, 330, 76},  "Copy the link", {"referralbuttonhandler.copylink"}, look::order(28)),
    button("back",     {366, 1066, 330, 76}, "Back",          open("main"),                       look::order(28)),
});
// clang-format on

}  // namespace

void build_achievements_screen(engine::screen& screen, game& g) {
    build_layout(screen, header_rows);
    build_layout(screen, card_rows());
    build_layout(screen, referral_rows);
    // Selectable, not editable: the link is there to be copied.
    if (engine::widget* field = screen.find("referral"); field != nullptr) field->set_interactable(false);
    // Below the copy button and the way back, so that a message never hides them.
    add_toast_panel(screen, 1148.0f);

    screen.attach<achievementspuppeteer>(g, screen);
    screen.attach<referralbuttonhandler>(g, screen);
    screen.attach<menubuttonhandler>(g, screen);
    musicscript::place(g, music_tracks::background);
}

}  // namespace durnhollow
