/*
 * Exports the game as one line of text and imports such a line in two steps, a check and a
 * confirmation. The line awaiting confirmation is held in asked_about_, which is empty when no
 * question is open. The row shows one of three parts at a time, and said_ counts its changes of
 * face so that a timer started for an old message can tell it is out of date.
 */
#include "ui/save_buttons.h"

#include <array>

#include "engine/handler_actions.h"
#include "state/game_save.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

constexpr std::array<engine::handler_action<save_buttons>, 4> actions = {{
    {"exportgame", &save_buttons::exportgame},
    {"importgame", &save_buttons::importgame},
    {"confirmimport", &save_buttons::confirmimport},
    {"cancelimport", &save_buttons::back},
}};

// The three faces of the row: the buttons, the question, a message.
constexpr std::array<const char*, 3> parts = {"saverow", "importconfirm", "savemessage"};

}  // namespace

save_buttons::save_buttons(game& g, engine::screen& screen) : g_(g), screen_(screen) {
    engine::register_actions<save_buttons>(screen, "save_buttons", *this, actions);
}

void save_buttons::exportgame(const std::string& /*unused*/) {
    const game_save saves(g_.os.saves.codec());
    const std::string line = saves.export_text(g_.store);
    if (line.empty()) {
        say("The game cannot be exported here.");
        return;
    }
    std::string where;
    const platform::result kept = g_.os.saves.keep_export(line, where);
    const platform::result copied = g_.os.clipboard.copy_text(line);
    if (kept && copied) {
        say("The game is copied to the clipboard and written to " + where);
    } else if (kept) {
        say("The game is written to " + where + " (the clipboard could not take it: " + copied.error + ")");
    } else if (copied) {
        say("The game is copied to the clipboard; no file was written: " + kept.error);
    } else {
        say("The game could not be exported: " + kept.error);
    }
    // Logged even when the clipboard took the game, because the message then still counts as a
    // success for the player.
    if (!kept) g_.os.log.warning("The game could not be written as a save: " + kept.error);
}

void save_buttons::importgame(const std::string& /*unused*/) {
    const engine::widget* field = screen_.find("importfield");
    const std::string text = field != nullptr ? field->text() : std::string();
    if (text.find_first_not_of(" \n\r\t") == std::string::npos) {
        say("Paste a saved game's line into the field first.");
        return;
    }
    const game_save saves(g_.os.saves.codec());
    const std::int64_t now = game_save::current_minute(g_.store, g_.os.clock.unix_seconds());
    if (const platform::result checked = saves.verify(text, now); !checked) {
        say("The save is refused: " + checked.error);
        return;
    }
    // The checked text itself is kept, so editing the field while the question stands does not
    // change what gets imported.
    asked_about_ = text;
    // Outdates the timer of any earlier message; without this it would put the buttons back over
    // the question.
    ++said_;
    show("importconfirm");
}

void save_buttons::confirmimport(const std::string& /*unused*/) {
    if (asked_about_.empty()) return;
    // Taking the text out first means a second press finds nothing to import, and a failed import
    // has to start again from importgame.
    const std::string text = std::exchange(asked_about_, {});
    const game_save saves(g_.os.saves.codec());
    // Worked out afresh, since time may have passed while the question stood.
    const std::int64_t now = game_save::current_minute(g_.store, g_.os.clock.unix_seconds());
    std::string kept_at;
    // The callback hands the replaced game to keep_replaced, along with kept_at, which the
    // messages below name as its place.
    const platform::result imported = saves.import_text(
        g_.store, text, now, [&](const std::string& replaced) { return g_.os.saves.keep_replaced(replaced, kept_at); });
    if (!imported) {
        say("The game was not imported: " + imported.error);
        return;
    }
    if (engine::widget* field = screen_.find("importfield"); field != nullptr) field->set_text({});
    g_.os.log.info("A game was imported; the one it replaced is kept in " + kept_at);
    say("The game is imported; the one it replaced is kept in " + kept_at);
}

void save_buttons::back(const std::string& /*unused*/) {
    asked_about_.clear();
    ++said_;
    show("saverow");
}

void save_buttons::say(const std::string& text) {
    if (engine::widget* message = screen_.find("savemessage"); message != nullptr) message->set_text(text);
    show("savemessage");
    // The new count is passed by value, so the coroutine keeps the number that belonged to this
    // message.
    screen_.start(back_later(++said_));
}

void save_buttons::show(const char* part) {
    for (const char* p : parts) {
        // The string_view makes this compare characters; two const char pointers would compare
        // addresses.
        if (engine::widget* w = screen_.find(p); w != nullptr) w->set_active(std::string_view(p) == part);
    }
}

engine::sequence save_buttons::back_later(std::uint64_t said) {
    co_await engine::wait_seconds{message_seconds};
    // With one message at 0 seconds and another at 3, the first timer wakes at 8, finds the count
    // moved on and does nothing; the second brings the buttons back at 11.
    if (said == said_) show("saverow");
}

}  // namespace durnhollow
