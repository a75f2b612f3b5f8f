#pragma once
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/replay/record_line.h"
#include "platform/result.h"

namespace platform {

// A recording of a game, read whole, and the place a replay has reached.
//
// The file is text, one line a thing that happened, in the order it did:
//
//   durnhollow-recording 1          the first line
//   frame NOW                       a frame begins, NOW seconds on the frame loop's clock
//   clock SECONDS                   the device clock read (Unix seconds)
//   local Y M D h m s WDAY YDAY DST the device's local time read (std::tm's fields)
//   random LOW HIGH VALUE           a random draw from LOW to HIGH
//   get ID :URL                     a request started; the client named it ID
//   answer ID RECEIVED STATUS OVER OFF :TEXT   a request ended (TEXT: the body,
//                                   or the error when nothing was received)
//   load keys|own|journal           the store is read, then one line each:
//   entry KEY i N | entry KEY s :TEXT          a key or an own entry
//   row MINUTE KIND :DETAILS        a journal row
//   loaded | failed :ERROR          how the read ended
//   commit                          a frame's changes go to the store, then:
//   clear | write KEY i N | write KEY s :TEXT | delete KEY
//   own KEY i N | own KEY s :TEXT | journal MINUTE KIND :DETAILS | cut MINUTE
//   saved | unsaved :ERROR          how the commit ended
//   ready 0|1 :PLACEMENT            the advert service asked whether a placement is ready
//   advert ready|error|started :TEXT | advert finished HOW :PLACEMENT   its callbacks
//   asked N                         the review service called (the game's Nth call)
//   answered N OK FLOW :ERROR       call N done, seen from the next frame on
//   press NAME, scroll DX DY, held 0|1, type NAME :TEXT, choose NAME INDEX
//                                   the player's input, as the host took it
//   ...                             the driver's own commands (see the replayer)
//   end DIGEST                      the store's SHA-256 at the end: nothing is missing
//
// A text (after " :") runs to the end of the line, with \\, \n and \r
// escaped; every other field is a plain word or number.
class record_reader {
public:
    static constexpr std::string_view header = "durnhollow-recording 1";

    // Reads a recording. A line that cannot be read ends it there, as a cut
    // does (see cut()); only a file that is no recording fails.
    static result read(std::istream& in, record_reader& out);

    // The next line, or null past the last one.
    const record_line* peek() const { return at_ < lines_.size() ? &lines_[at_] : nullptr; }
    void skip();
    // The next line when it is of this kind. Otherwise the replay has left
    // the recording: noted (the first time) and null.
    const record_line* take(std::string_view kind);

    // Frames begun so far in the replay.
    std::int64_t frame() const { return frame_; }
    // The first place where the replay did not do what the recording did.
    struct departure {
        std::int64_t frame = 0;
        std::string what;
    };
    const std::optional<departure>& departed() const { return departed_; }
    void depart(std::string what);

    // Why the recording stops before its end line; empty when it has one.
    const std::string& cut() const { return cut_; }
    // Frames the recording holds.
    std::int64_t frames() const { return frames_; }

private:
    std::vector<record_line> lines_;
    std::size_t at_ = 0;
    std::int64_t frame_ = 0;
    std::int64_t frames_ = 0;
    std::optional<departure> departed_;
    std::string cut_;
};

}  // namespace platform
