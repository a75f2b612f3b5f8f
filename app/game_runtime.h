#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host.h"
#include "journal/journal.h"
#include "platform/persistence.h"
#include "platform/result.h"
#include "platform/services.h"
#include "state/game.h"
#include "state/statestore.h"

namespace durnhollow {

// One run of the app: the store, the engine with every screen registered and
// the game context, over whatever platform it is given (the real one in the
// window, fakes in the driver and the tests).
class game_runtime {
public:
    struct options {
        // Strict checking (the tests and the driver) keeps every misuse of a
        // key and every dead button as a fault for take_faults(); the game
        // only logs them, once each.
        key_checking checking = key_checking::strict;
        // For developers: the first titan wave is sent as soon as the clock
        // is known, without playing the tutorial first.
        bool debug_first_wave = false;
    };

    // What the next frame waits for when nothing moves and no input comes.
    struct wake {
        // The earliest deadline (an engine wait, the shown message's end), in
        // seconds on frame()'s clock.
        std::optional<double> at;
        // A request is out: its answer needs a frame when it lands.
        bool requests_in_flight = false;
    };

    game_runtime(platform::services& os, platform::persistence& backing, options opts);
    game_runtime(platform::services& os, platform::persistence& backing, key_checking checking = key_checking::strict)
        : game_runtime(os, backing, options{.checking = checking}) {}
    ~game_runtime();
    game_runtime(const game_runtime&) = delete;
    game_runtime& operator=(const game_runtime&) = delete;

    // Reads the store. On failure the game must not start: the store file is
    // left as it is and the error says what is wrong and where.
    platform::result open();

    // Loads a screen by name right away (between frames).
    bool open_screen(const std::string& name);

    // One frame at `now` seconds since the app started: engine steps, then
    // the store's commit and the notifications that fell due.
    void frame(double now);

    // The frame's last step: what it changed and the notifications it
    // scheduled, in one transaction; the notifier hears of them once saved.
    // Also for a press made between frames (the driver, the tests).
    void commit();

    // When the game next needs a frame of its own.
    wake next_wake();
    // The loading cover is up, the game waiting for the clock: an answer is
    // wanted the moment it lands.
    bool clock_awaited() const;

    // Faults found since the last call (strict checking only), oldest first.
    std::vector<std::string> take_faults();

    // The last commit's outcome; a failure is retried every frame.
    const platform::result& last_commit() const { return last_commit_; }

    engine::host& host() { return host_; }
    statestore& store() { return store_; }
    game& context() { return context_; }
    const journal& events() const { return journal_; }

private:
    platform::services& os_;
    statestore store_;
    engine::host host_;
    journal journal_;
    game context_;
    platform::result last_commit_;
    bool first_wave_due_;
    std::uint64_t journal_replacements_ = 0;  // as the journal was last read
    std::vector<std::string> layout_faults_;
};

}  // namespace durnhollow
