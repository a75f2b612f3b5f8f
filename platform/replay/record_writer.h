#pragma once
#include <cstdint>
#include <ostream>

#include "platform/replay/record_line.h"

namespace platform {

// Writes a recording as the game plays (see record_reader.h for the lines).
// Each frame's lines reach the file when the next frame starts, so a game
// that dies keeps all but its last frame.
class record_writer {
public:
    explicit record_writer(std::ostream& out);

    void write(const record_line& line);
    // A frame begins at `now` seconds on the frame loop's clock.
    void frame(double now);
    // The store's digest at the end: the recording is complete.
    void end(const std::string& digest);

    std::int64_t frames() const { return frames_; }
    bool ended() const { return ended_; }
    // False once a line could not be written.
    bool good() const { return static_cast<bool>(out_); }

private:
    std::ostream& out_;
    std::int64_t frames_ = 0;
    bool ended_ = false;
};

}  // namespace platform
