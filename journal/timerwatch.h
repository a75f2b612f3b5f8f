#pragma once
#include <cstdint>
#include <optional>

#include "engine/component.h"
#include "state/game.h"

namespace durnhollow {

// Keeps the start of every running timer of the rules, which the rules do
// not keep (they hold only its end): the first frame a timer runs with an
// end minute not seen before, that frame's "epochminutes" is its start. An
// order is given on a screen that carries the watch, so its start is the
// minute of the press. Kept as the game's own entries, saved with the frame;
// no key of the rules is read for anything else or written.
class timer_watch : public engine::component {
public:
    explicit timer_watch(game& g);

    // Records only after the store changed (a pass, a handler, a load): in
    // a frame that changed nothing, no timer can have started or moved.
    void update(float seconds) override;

    // The step itself, for the frames of a screen and for tests.
    static void record(statestore& s);

private:
    game& g_;
    std::optional<std::uint64_t> recorded_at_;  // the store's revision after the last record
};

}  // namespace durnhollow
