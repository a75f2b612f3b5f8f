/*
 * Answers readiness questions and makes callbacks from the lines of a recording, with no service
 * behind it. poll works through the run of advert lines at the current position and stops at the
 * first line of another kind. Lines that do not fit are reported to the reader as departures.
 */
#include "platform/replay/replaying_adverts.h"

namespace platform {

bool replaying_adverts::is_ready(const std::string& placement) const {
    const record_line* line = in_.take("ready");
    if (line == nullptr) return false;
    // A line without a text differs from any placement, so it is refused as well.
    if (line->fields.size() != 1 || line->text != placement) {
        in_.depart("the game asks whether " + placement + " is ready where the recording has \"" + line->to_text() +
                   "\"");
        return false;
    }
    return line->fields.front() == "1";
}

void replaying_adverts::poll(double) {
    for (const record_line* next = in_.peek(); next != nullptr && next->kind == "advert"; next = in_.peek()) {
        const record_line line = *next;
        // Moved past before the callback: a listener that asks is_ready in on_ready needs the
        // "ready" line that follows to be next.
        in_.skip();
        if (!deliver(line)) in_.depart("an advert line that cannot be read: \"" + line.to_text() + "\"");
    }
}

bool replaying_adverts::deliver(const record_line& line) {
    if (line.kind != "advert" || line.fields.empty() || !line.text) return false;
    const std::string& what = line.fields.front();
    const std::string& text = *line.text;
    if (what == "finished") {
        if (line.fields.size() != 2) return false;
        // A word that is neither skipped nor finished counts as failed.
        advert_result result = advert_result::failed;
        if (line.fields[1] == to_string(advert_result::skipped)) result = advert_result::skipped;
        if (line.fields[1] == to_string(advert_result::finished)) result = advert_result::finished;
        if (listener_ != nullptr) listener_->on_finished(text, result);
        return true;
    }
    if (line.fields.size() != 1) return false;
    // With no listener the line is still judged, so a known callback does not count as a
    // departure.
    if (listener_ == nullptr) return what == "ready" || what == "error" || what == "started";
    if (what == "ready") {
        listener_->on_ready(text);
    } else if (what == "error") {
        listener_->on_error(text);
    } else if (what == "started") {
        listener_->on_started(text);
    } else {
        return false;
    }
    return true;
}

}  // namespace platform
