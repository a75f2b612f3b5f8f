/*
 * Loads a recording into memory and then hands its lines out in order through a single position.
 * peek looks, skip moves on, and take moves on only when the kind matches. Reading stops at the
 * end line or at the first damaged one, keeping what came before, and a replay that strays is
 * noted by depart.
 */
#include "platform/replay/record_reader.h"

namespace platform {

result record_reader::read(std::istream& in, record_reader& out) {
    out = record_reader();
    std::string line;
    if (!std::getline(in, line) || line != header) {
        return result::failure("this is not a recording of the game (its first line is not \"" + std::string(header) +
                               "\")");
    }
    long number = 1;
    bool ended = false;
    while (!ended) {
        if (!std::getline(in, line)) {
            out.cut_ = "the recording stops without its end";
            break;
        }
        ++number;
        // A line the writer never finished: the game stopped while writing it.
        if (in.eof()) {
            out.cut_ = "line " + std::to_string(number) + " is cut off";
            break;
        }
        std::optional<record_line> parsed = record_line::parse(line);
        if (!parsed) {
            out.cut_ = "line " + std::to_string(number) + " cannot be read";
            break;
        }
        if (parsed->kind == "frame") ++out.frames_;
        ended = parsed->kind == "end";
        out.lines_.push_back(std::move(*parsed));
    }
    return result::success();
}

void record_reader::skip() {
    if (at_ >= lines_.size()) return;
    if (lines_[at_].kind == "frame") ++frame_;
    ++at_;
}

const record_line* record_reader::take(std::string_view kind) {
    const record_line* next = peek();
    if (next != nullptr && next->kind == kind) {
        // The pointer stays good after the skip, which moves the position and leaves the lines in
        // place.
        skip();
        return next;
    }
    if (next == nullptr) {
        depart("the recording ends where the game reads its next " + std::string(kind));
    } else {
        // The line that did not match is not used up, so a later take can still match it.
        depart("the game reads a " + std::string(kind) + " where the recording has " + next->kind);
    }
    return nullptr;
}

void record_reader::depart(std::string what) {
    // Later departures are often consequences of the first, so the first is kept.
    if (!departed_) departed_ = departure{frame_, std::move(what)};
}

}  // namespace platform
