/*
 * Writes the header on construction, then one line per call until end closes the recording.
 */
#include "platform/replay/record_writer.h"

#include "platform/replay/record_reader.h"

namespace platform {

record_writer::record_writer(std::ostream& out) : out_(out) {
    out_ << record_reader::header << '\n';
}

void record_writer::write(const record_line& line) {
    if (ended_) return;
    out_ << line.to_text() << '\n';
}

void record_writer::frame(double now) {
    out_.flush();
    ++frames_;
    write({"frame", {exact_text(now)}, {}});
}

void record_writer::end(const std::string& digest) {
    write({"end", {digest}, {}});
    // Set after the end line is written, since write drops whatever comes once this is true.
    ended_ = true;
    out_.flush();
}

}  // namespace platform
