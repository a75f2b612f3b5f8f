#pragma once
#include <memory>
#include <ostream>

#include "engine/input_listener.h"
#include "platform/persistence.h"
#include "platform/replay/record_writer.h"
#include "platform/replay/recording_adverts.h"
#include "platform/replay/recording_clock.h"
#include "platform/replay/recording_http.h"
#include "platform/replay/recording_persistence.h"
#include "platform/replay/recording_random.h"
#include "platform/replay/recording_review.h"
#include "platform/services.h"
#include "state/statestore.h"

namespace durnhollow {

// Records a game as it plays, so that it can be played again exactly: the
// outside world's answers through wrappers over its services and its store,
// the player's input as the host takes it, each frame's start.
class play_recorder final : public engine::input_listener {
public:
    play_recorder(platform::services& world, std::ostream& out);
    play_recorder(const play_recorder&) = delete;
    play_recorder& operator=(const play_recorder&) = delete;

    // The world to run the game on: its answers are written down.
    platform::services& services() { return services_; }
    // The store to run the game on, over the one that keeps it; one at a
    // time (a new one replaces the last).
    platform::persistence& store(platform::persistence& backing);

    void frame(double now);
    // What a front end did to the game beyond the player's input.
    void write(const platform::record_line& line) { writer_.write(line); }
    // The game's last frame is committed: the recording ends with its store.
    void end(const statestore& store);
    bool good() const { return writer_.good(); }

    void pressed(const std::string& widget_name) override;
    void scrolled(engine::vec2 delta) override;
    void pointer_held(bool held) override;
    void typed(const std::string& widget_name, const std::string& text) override;
    void chose(const std::string& widget_name, int index) override;
    void keyed(engine::key k) override;

private:
    platform::record_writer writer_;
    platform::recording_http http_;
    platform::recording_random random_;
    platform::recording_clock clock_;
    platform::recording_adverts adverts_;
    platform::recording_review review_;
    platform::services services_;
    std::unique_ptr<platform::recording_persistence> store_;
};

}  // namespace durnhollow
