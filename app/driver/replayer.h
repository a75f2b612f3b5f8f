#pragma once
#include <iosfwd>
#include <memory>
#include <string>

#include "app/game_runtime.h"
#include "platform/fake/fake_platform.h"
#include "platform/replay/record_reader.h"
#include "platform/replay/replaying_adverts.h"
#include "platform/replay/replaying_clock.h"
#include "platform/replay/replaying_http.h"
#include "platform/replay/replaying_persistence.h"
#include "platform/replay/replaying_random.h"
#include "platform/replay/replaying_review.h"

namespace durnhollow {

// Plays a recording again on the fakes: the recorded answers of the outside
// world, the recorded input at its frames, every commit checked against the
// recorded one, and at the end the store against the recorded digest.
//
// Beyond the lines record_reader.h lists, a recording holds what a front
// end did between frames (the driver's commands):
//   click NAME         a button pressed at once, then the commit
//   call ACTION :ARG   a handler action called, then the commit
//   open :NAME         a screen loaded at once
//   set KEY i N | set KEY s :TEXT   a key written from outside the rules
//   between            a pending screen load carried out, then the commit
//   restart            the game closed and opened again on the same store
//   import MINUTE :TEXT   a save line imported, MINUTE taken as now
class replayer {
public:
    struct outcome {
        // 0: identical; 1: the replay differs or the recording is cut
        // short; 2: not a recording.
        int status = 0;
        // What replay prints: "replay: identical", "replay: differs at
        // frame N: KEY", "replay: the recording ends at frame N: ...".
        std::string message;
        std::int64_t frames = 0;
    };

    static outcome play(std::istream& in);

private:
    explicit replayer(platform::record_reader& in);
    ~replayer();
    outcome run();
    bool start();
    // Carries out one line a front end wrote; false when it is none.
    bool act(const platform::record_line& line);
    outcome finish(const platform::record_line& end);
    outcome differs(const std::string& what) const;

    platform::record_reader& in_;
    platform::fake_platform world_;
    platform::replaying_http http_;
    platform::replaying_random random_;
    platform::replaying_clock clock_;
    platform::replaying_adverts adverts_;
    platform::replaying_review review_;
    platform::services os_;
    platform::replaying_persistence store_;
    std::unique_ptr<game_runtime> runtime_;
};

}  // namespace durnhollow
