/*
 * Turns the research state in the store into what the technology cards show, frame by frame. The
 * constructor does the lookups by name once, and update then works by index alone. The rows of
 * panel_rows, the widget arrays, costs_, row_research_ and time_left_ all share one index, while
 * research_table and research_keys() share another, and row_research_ leads from the first to the
 * second. The store is only read here.
 */
#include "economy/technologypuppeteer.h"

#include <string>

#include "economy/researchkeys.h"
#include "economy/researchtable.h"
#include "feedback/timelefttext.h"
#include "state/readonce.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

// The widget names cannot be derived from the key: recruitmentcamp shows on "recruitment" and
// "recruitmentbutton".
constexpr auto panel_rows = std::to_array<technology_panel_row>({
    {"gascylinders", "gascylinders", "gascylindersbutton"},
    {"ultrahardsteel", "ultrahardsteel", "ultrahardsteelbutton"},
    {"supportequipment", "supportequipment", "supportequipmentbutton"},
    {"vme", "vme", "vmebutton"},
    {"gunpowderresearched", "gunpowderresearched", "gunpowderresearchedbutton"},
    {"cavalry", "cavalry", "cavalrybutton"},
    {"flaregun", "flaregun", "flaregunbutton"},
    {"wallmountedartillery", "wallmountedartillery", "wallmountedartillerybutton"},
    {"scoutingtowers", "scoutingtowers", "scoutingtowersbutton"},
    {"portablemedkits", "portablemedkits", "portablemedkitsbutton"},
    {"firearms", "firearms", "firearmsbutton"},
    {"wallhardening", "wallhardening", "wallhardeningbutton"},
    {"capturesquads", "capturesquads", "capturesquadsbutton"},
    {"executionerfromhell", "executionerfromhell", "executionerfromhellbutton"},
    {"gascylinders2", "gascylinders2", "gascylinders2button"},
    {"handle", "handle", "handlebutton"},
    {"deathsquads", "deathsquads", "deathsquadsbutton"},
    {"detectionsquads", "detectionsquads", "detectionsquadsbutton"},
    {"fieldengineers", "fieldengineers", "fieldengineersbutton"},
    {"raincoat", "raincoat", "raincoatbutton"},
    {"form1", "form1", "form1button"},
    {"form2", "form2", "form2button"},
    {"form3", "form3", "form3button"},
    {"recruitmentcamp", "recruitment", "recruitmentbutton"},
    {"trainingdevices", "trainingdevices", "trainingdevicesbutton"},
});

// Catches a row added to one table only. It compares neither keys nor order, which is why the
// constructor looks each key up.
static_assert(panel_rows.size() == research_table.size());

void close(engine::widget* button) {
    if (button != nullptr) button->set_interactable(false);
}

}  // namespace

std::span<const technology_panel_row> technologypuppeteer::rows() {
    return panel_rows;
}

technologypuppeteer::technologypuppeteer(game& g, engine::screen& screen)
    : g_(g),
      form1button_(screen.need("form1button")),
      form2button_(screen.need("form2button")),
      form3button_(screen.need("form3button")) {
    for (std::size_t i = 0; i < panel_rows.size(); ++i) {
        labels[i] = screen.need(std::string(panel_rows[i].label));
        buttons[i] = screen.need(std::string(panel_rows[i].button));
        time_left_[i] = engine::shown_text<std::int32_t, std::int32_t>(labels[i]);
        const research_technology* t = find_research(panel_rows[i].key);
        // The distance from the table's start is the row number. A key that is not found keeps the
        // filler value, and update skips that card.
        if (t != nullptr) row_research_[i] = static_cast<std::size_t>(t - research_table.data());
        for (std::size_t c = 0; t != nullptr && c < t->costs.size(); ++c) {
            if (!t->costs[c].resource.empty()) {
                // An empty resource marks an unused cost, whose label stays null. costs_ has two
                // places a row, so a third cost would need it widened.
                costs_[i][c] = screen.need(research_cost_widget(t->keys.done, t->costs[c].resource));
            }
        }
    }
}

void technologypuppeteer::update(float /*seconds*/) {
    const statestore& s = g_.store;
    // The few stocks the 25 cards are paid in, each read once a frame.
    read_once held(s);
    for (std::size_t i = 0; i < panel_rows.size(); ++i) {
        if (row_research_[i] >= research_table.size()) continue;
        const research_technology& t = research_table[row_research_[i]];
        const research_store_keys& keys = research_keys()[row_research_[i]];
        engine::widget* label = labels[i];
        // A cost the stores cannot pay is warned; a done technology pays nothing more.
        const bool done = s.getInt(keys.done) == 1;
        for (std::size_t c = 0; c < t.costs.size(); ++c) {
            const research_cost& cost = t.costs[c];
            // Passed on when false too, not just when a warning is due. Holding exactly the amount
            // is enough: 500 held for a cost of 500 gives no warning.
            warn(costs_[i][c], !done && !cost.resource.empty() && held(keys.costs[c]) < cost.amount);
        }
        // Tested before the started flag, so a technology with both set reads "Done".
        if (done) {
            if (label != nullptr) label->set_text("Done");
            // The formations are one choice: the first done closes all three.
            if (research_is_formation(panel_rows[i].key)) {
                close(form1button_);
                close(form2button_);
                close(form3button_);
            } else {
                close(buttons[i]);
            }
        } else if (s.getInt(keys.started) == 1) {
            // A technology neither done nor started gets no text here, so its label keeps what it
            // had.
            time_left_[i].show(time_left_text, s.getInt(keys.minute), held("epochminutes"));
        }
    }
}

}  // namespace durnhollow
