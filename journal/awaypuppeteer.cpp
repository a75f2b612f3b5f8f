/*
 * Shows the journal's last away report on a panel. Each update hides the panel under the loading
 * cover, refills it when a newer report has come, or opens it when one waits; the open and close
 * actions reach the same methods. Opening fills the widgets before showing them. Closing marks the
 * report closed in the journal, which hiding under the cover does not.
 */
#include "journal/awaypuppeteer.h"

#include <array>
#include <utility>

#include "engine/handler_actions.h"
#include "forecast/localoffset.h"
#include "journal/journal.h"
#include "journal/journaltext.h"
#include "state/statestore.h"
#include "ui/tutorialsteps.h"

namespace durnhollow {

namespace {

constexpr std::array<engine::handler_action<awaypuppeteer>, 2> actions = {{
    {"open", &awaypuppeteer::open},
    {"close", &awaypuppeteer::close},
}};

}  // namespace

awaypuppeteer::awaypuppeteer(game& g, engine::screen& screen, lines_sink lines, options opts)
    : g_(g),
      panel_(screen.need("awaypanel")),
      title_(screen.need("awaytitle")),
      time_(screen.need("awaytime")),
      totals_(screen.need("awaytotals")),
      close_(screen.need("awayclose")),
      cover_(screen.find("loading")),
      lines_(std::move(lines)),
      options_(std::move(opts)) {
    engine::register_actions<awaypuppeteer>(screen, "awaypuppeteer", *this, actions);
    engine::show(panel_, false);
}

bool awaypuppeteer::is_open() const {
    return panel_ != nullptr && panel_->active();
}

void awaypuppeteer::update(float /*seconds*/) {
    const journal* j = journal_of(g_);
    if (j == nullptr) return;
    // While the clock is out of reach the loading cover hides the screen:
    // the report waits under it, unclosed, rather than float over it.
    if (cover_ != nullptr && cover_->visible()) {
        if (is_open()) engine::show(panel_, false);
        return;
    }
    const bool tutorial_done = g_.store.getInt("tutorialstep") >= finished_stage;
    // Reports are told apart by their count, so one that replaces another while the panel is open
    // is filled in, tutorial or not.
    if (is_open() && shown_ != j->away_count()) fill();
    if (!is_open() && options_.opens_by_itself && j->away_waiting() && tutorial_done) open();
}

void awaypuppeteer::open(const std::string& /*argument*/) {
    const journal* j = journal_of(g_);
    // With no report yet, nothing opens and the listener is not told.
    if (j == nullptr || !j->last_away()) return;
    fill();
    engine::show(panel_, true);
    if (options_.on_open) options_.on_open(true);
}

void awaypuppeteer::close(const std::string& /*argument*/) {
    // Without this the report would still be waiting, and a later update could open the panel
    // again.
    if (journal* j = journal_of(g_)) j->close_away();
    engine::show(panel_, false);
    if (options_.on_open) options_.on_open(false);
}

void awaypuppeteer::fill() {
    const journal* j = journal_of(g_);
    if (j == nullptr || !j->last_away()) return;
    const away_report& away = *j->last_away();
    shown_ = j->away_count();
    const journal_words words(g_.store.getString("lang"));
    const std::int32_t now = g_.store.getInt("epochminutes");
    const std::int64_t offset = local_offset_minutes(g_.os.clock);
    engine::write(title_, words.text("awaytitle"));
    engine::write(time_, words.span(away.minutes));
    engine::write(totals_, words.totals(away));
    engine::write(close_, words.text("close"));
    std::vector<std::string> lines;
    // Lines are worded from the present minute, not the end of the time away, so a report opened
    // again later counts from then.
    for (const journal_event& e : away.events) lines.push_back(words.line(e, now, offset));
    // A time away without events still gets one line, so the list is not left blank.
    if (lines.empty()) lines.push_back(words.text("quiet"));
    if (lines_) lines_(std::move(lines));
}

}  // namespace durnhollow
