#include "screens/technologyscreen.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "clock/puppeteer.h"
#include "economy/researchtable.h"
#include "economy/technology_locks.h"
#include "economy/technologybuttonhandler.h"
#include "economy/technologypuppeteer.h"
#include "screens/layouttable.h"
#include "screens/palette.h"
#include "screens/resourcebar.h"
#include "screens/sideways_strip.h"
#include "screens/toastpanel.h"
#include "ui/menubuttonhandler.h"
#include "ui/musicscript.h"
#include "ui/musictracks.h"
#include "ui/tutorial.h"

namespace durnhollow {

namespace {

using kind = engine::widget_kind;
using engine::text_align;

using palette::card;
using palette::dim_ink;
using palette::ink;
using palette::order_plate;
// Opaque: the state and the button under it must not show through.
constexpr engine::color lock_plate{0.22f, 0.07f, 0.06f, 1.0f};

constexpr widget_look text(float size, engine::color colour = ink, text_align align = text_align::center) {
    return {.font_size = size, .align = align, .text_color = colour};
}

// Between the resource bar (to 182) and the resting toast (from 1090).
constexpr float card_top = 256;
constexpr float card_height = 740;
constexpr float card_width = 336;
constexpr float card_pitch = 348;  // two cards a page
constexpr float first_card_x = 18;
constexpr int cards_per_page = 2;
// A whole canvas a page, so that no sliver of the next page's card shows at
// the edges.
constexpr float page_width = 720;

constexpr auto frame_rows = std::to_array<widget_row>({
    {"background", kind::image, {0, 0, 720, 1280}, {}, {}, {}, {.tint = {0.08f, 0.08f, 0.09f, 1.0f}}},
    {"back",
     kind::button,
     {20, 192, 130, 52},
     {},
     {},
     "Back",
     {.font_size = 24, .text_color = ink, .plate = order_plate},
     {"menubuttonhandler.open", "main"}},
    {"technologytitle", kind::label, {380, 192, 320, 52}, {}, {}, "Technology", text(34, ink, text_align::right)},
    {"techstrip", kind::object, {0, 0, 720, 1280}},
});

constexpr auto arrow_rows = std::to_array<widget_row>({
    {"scrollleft",
     kind::button,
     {20, 1006, 170, 72},
     {},
     {},
     "< Previous",
     {.font_size = 26, .text_color = ink, .plate = order_plate},
     {"sideways_strip.scroll", "left"}},
    {"techpage", kind::label, {210, 1006, 300, 72}, {}, {}, {}, text(26, dim_ink)},
    {"scrollright",
     kind::button,
     {530, 1006, 170, 72},
     {},
     {},
     "More >",
     {.font_size = 26, .text_color = ink, .plate = order_plate},
     {"sideways_strip.scroll", "right"}},
});

std::string cost_text(const research_technology& t) {
    std::string out;
    for (const research_cost& c : t.costs) {
        if (c.resource.empty()) continue;
        if (!out.empty()) out += "\n";
        out += std::to_string(c.amount) + " " + std::string(c.resource == "prism" ? "prisms" : c.resource);
    }
    return out;
}

std::string needs_text(const research_technology& t) {
    std::string out;
    for (const research_need& n : t.needs) {
        if (n.key.empty()) continue;
        if (!out.empty()) out += ", ";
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
    return {key, key, key};
}

// One card's rows. Texts and names are kept in `keep`, which outlives the
// build.
void card_rows(std::vector<widget_row>& rows, std::deque<std::string>& keep, const research_technology& t, float x) {
    const std::string k(t.keys.done);
    auto own = [&keep](std::string s) -> std::string_view { return keep.emplace_back(std::move(s)); };
    const std::string_view card_name = own(k + "card");
    const std::string_view lock_name = own(k + "lock");
    const float y = card_top;
    const float in = x + 14;
    const float w = card_width - 28;
    const technology_panel_row panel = panel_row(t.keys.done);
    rows.push_back({card_name, kind::image, {x, y, card_width, card_height}, "techstrip", {}, {}, {.tint = card}});
    rows.push_back({own(k + "name"), kind::label, {in, y + 12, w, 80}, card_name, {}, t.name, text(30)});
    rows.push_back(
        {own(k + "desc"), kind::label, {in, y + 96, w, 140}, card_name, {}, t.description, text(22, dim_ink)});
    rows.push_back(
        {own(k + "costcaption"), kind::label, {in, y + 244, w, 30}, card_name, {}, "Cost", text(20, dim_ink)});
    rows.push_back({own(k + "cost"), kind::label, {in, y + 276, w, 76}, card_name, {}, own(cost_text(t)), text(26)});
    rows.push_back(
        {own(k + "needscaption"), kind::label, {in, y + 360, w, 30}, card_name, {}, "Needs", text(20, dim_ink)});
    rows.push_back({own(k + "needs"), kind::label, {in, y + 392, w, 92}, card_name, {}, own(needs_text(t)), text(22)});
    rows.push_back({own(k + "time"),
                    kind::label,
                    {in, y + 490, w, 36},
                    card_name,
                    {},
                    own("Takes " + std::to_string(t.minutes / 60) + " hours"),
                    text(22, dim_ink)});
    rows.push_back({panel.label, kind::label, {in, y + 530, w, 60}, card_name, {}, "Not started", text(28)});
    rows.push_back(
        {own(k + "done"), kind::sprite, {x + 24, y + 528, 56, 56}, card_name, "tech_done", {}, {.hidden = true}});
    rows.push_back({panel.button,
                    kind::button,
                    {x + 24, y + 604, card_width - 48, 112},
                    card_name,
                    {},
                    "Research",
                    {.font_size = 28, .text_color = ink, .plate = order_plate},
                    {"technologybuttonhandler.research", t.keys.done}});
    // Over the state and the button while the technology cannot be started.
    rows.push_back({lock_name,
                    kind::image,
                    {x, y + 484, card_width, card_height - 484},
                    card_name,
                    {},
                    {},
                    {.tint = lock_plate, .hidden = true}});
    rows.push_back({own(k + "padlock"), kind::sprite, {x + 136, y + 500, 64, 64}, lock_name, "tech_locked"});
    rows.push_back({own(k + "locked"), kind::label, {in, y + 572, w, card_height - 588}, lock_name, {}, {}, text(24)});
}

}  // namespace

void build_technology_screen(engine::screen& screen, game& g) {
    build_layout(screen, frame_rows);
    std::vector<widget_row> rows;
    std::deque<std::string> keep;
    for (std::size_t i = 0; i < research_table.size(); ++i) {
        const auto page = static_cast<float>(i / cards_per_page);
        const auto place = static_cast<float>(i % cards_per_page);
        card_rows(rows, keep, research_table[i], first_card_x + page * page_width + place * card_pitch);
    }
    build_layout(screen, rows);
    build_layout(screen, arrow_rows);
    add_resource_bar(screen);
    engine::widget& loading = screen.add("loading", kind::image, {0, 0, 720, 1280});
    loading.set_picture("loading");
    loading.set_active(false);
    add_toast_panel(screen);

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
    screen.attach<menubuttonhandler>(g, screen);
    musicscript::place(g, music_tracks::background);
    screen.attach<sideways_strip>(screen, std::move(strip));
}

}  // namespace durnhollow
