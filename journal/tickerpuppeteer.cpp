/*
 * Each frame updates the Journal button, then the news line, then the unread badge. News is pulled
 * from the journal one item at a time, so items wait there until the line is free. Without a
 * journal the frame ends once the button is hidden.
 */
#include "journal/tickerpuppeteer.h"

#include <string>

#include "journal/journal.h"
#include "journal/journaltext.h"
#include "state/statestore.h"
#include "ui/tutorialsteps.h"

namespace durnhollow {

tickerpuppeteer::tickerpuppeteer(game& g, engine::screen& screen)
    : g_(g),
      ticker_(screen.need("journalticker")),
      ticker_text_(screen.need("journaltickertext")),
      button_(screen.need("journalbutton")),
      badge_(screen.need("journalbadge")),
      count_(screen.need("journalcount")) {}

void tickerpuppeteer::start() {
    engine::show(ticker_, false);
    // A step of zero seconds sets the button, badge and first line without using up display time.
    update(0.0f);
}

void tickerpuppeteer::update(float seconds) {
    journal* j = journal_of(g_);
    const bool tutorial_done = g_.store.getInt("tutorialstep") >= finished_stage;
    engine::show(button_, j != nullptr && tutorial_done);
    if (j == nullptr) return;
    j->watch_achievements(g_.store);

    if (ticker_ != nullptr && ticker_->active()) {
        left_ -= seconds;
        if (left_ <= 0.0f) engine::show(ticker_, false);
    }
    // Tested afresh, not as an else, so a line that has just run out can be replaced in the same
    // frame.
    if (ticker_ != nullptr && !ticker_->active()) {
        if (const std::optional<journal_news> news = j->next_news()) {
            const journal_words words(g_.store.getString("lang"));
            engine::write(ticker_text_,
                          news->achievement ? words.text("achievement", news->event) : words.sentence(news->event));
            engine::show(ticker_, true);
            left_ = seconds_shown;
        }
    }
    const int unread = j->unread();
    const bool counted = unread > 0 && tutorial_done;
    engine::show(badge_, counted);
    // 99 is written as it is; 100 and above become "99+".
    if (counted) engine::write(count_, unread > 99 ? std::string("99+") : std::to_string(unread));
}

}  // namespace durnhollow
