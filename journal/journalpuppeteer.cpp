/*
 * Turns the kept journal into the text of its screen. start() writes the title and the button in
 * the store's language, marks the news as read and hands the lines from journal_lines() to the
 * sink given at construction. Building the lines is static and takes only the game, so it needs no
 * screen.
 */
#include "journal/journalpuppeteer.h"

#include <array>
#include <utility>

#include "engine/handler_actions.h"
#include "forecast/localoffset.h"
#include "journal/journal.h"
#include "journal/journaltext.h"
#include "state/screennames.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

constexpr std::array<engine::handler_action<journalpuppeteer>, 1> actions = {{
    {"back", &journalpuppeteer::back},
}};

}  // namespace

journalpuppeteer::journalpuppeteer(game& g, engine::screen& screen, lines_sink lines)
    : g_(g), title_(screen.need("journaltitle")), lastaway_(screen.need("journallastaway")), lines_(std::move(lines)) {
    engine::register_actions<journalpuppeteer>(screen, "journalpuppeteer", *this, actions);
}

std::vector<std::string> journalpuppeteer::journal_lines(const game& g) {
    const journal* j = journal_of(g);
    const journal_words words(g.store.getString("lang"));
    std::vector<std::string> lines;
    // No journal and a journal without events read the same: one line of text.
    if (j == nullptr || j->events().empty()) {
        lines.push_back(words.text("empty"));
        return lines;
    }
    const std::int32_t now = g.store.getInt("epochminutes");
    const std::int64_t offset = local_offset_minutes(g.os.clock);
    std::string day;
    const std::span<const journal_event> events = j->events();
    // Events are kept oldest first, so they are walked backwards. `day` starts empty, which no
    // calendar day is, so the newest event gets a heading too; later ones come where the day
    // changes.
    for (auto e = events.rbegin(); e != events.rend(); ++e) {
        const std::string its_day = calendar_day(e->minute, offset);
        if (its_day != day) {
            day = its_day;
            lines.push_back("\u2014 " + day + " \u2014");
        }
        lines.push_back(words.line(*e, now, offset));
    }
    return lines;
}

void journalpuppeteer::start() {
    const journal_words words(g_.store.getString("lang"));
    engine::write(title_, words.text("journaltitle"));
    engine::write(lastaway_, words.text("lastaway"));
    journal* j = journal_of(g_);
    // The button can be pressed only when there is a report to open.
    if (lastaway_ != nullptr) lastaway_->set_interactable(j != nullptr && j->last_away().has_value());
    if (j != nullptr) j->read_all();
    if (lines_) lines_(journal_lines(g_));
}

void journalpuppeteer::back(const std::string& /*argument*/) {
    // Straight to the map: the menu's way there would raise the tutorial's stage.
    g_.host.load_screen(std::string(screen_names::main));
}

}  // namespace durnhollow
