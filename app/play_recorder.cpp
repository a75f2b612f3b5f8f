/*
 * Turns a running game into a sequence of records on one stream. Five services are swapped for
 * wrappers that share a single writer with the input callbacks and the frame marks, so records
 * land in call order; the other services pass straight through.
 */
#include "app/play_recorder.h"

#include "app/store_digest.h"

namespace durnhollow {

// The services_ list is positional and must follow the field order of platform::services.
play_recorder::play_recorder(platform::services& world, std::ostream& out)
    : writer_(out),
      http_(world.http, writer_),
      random_(world.random, writer_),
      clock_(world.clock, writer_),
      adverts_(world.adverts, writer_),
      review_(world.review, writer_),
      services_{world.log,      http_,    world.audio, world.notifications, world.browser,        random_,    clock_,
                world.settings, adverts_, review_,     world.clipboard,     world.settings_store, world.saves} {}

void play_recorder::frame(double now) {
    // What the review service finished since the last frame, the game sees in this one.
    review_.sync();
    // Comes after the sync, so anything that writes stands ahead of this frame's mark.
    writer_.frame(now);
}

// A second call destroys the previous wrapper, so references returned earlier dangle.
platform::persistence& play_recorder::store(platform::persistence& backing) {
    store_ = std::make_unique<platform::recording_persistence>(backing, writer_);
    return *store_;
}

void play_recorder::end(const statestore& store) {
    writer_.end(store_digest(store));
}

void play_recorder::pressed(const std::string& widget_name) {
    writer_.write({"press", {widget_name}, {}});
}

void play_recorder::scrolled(engine::vec2 delta) {
    writer_.write({"scroll", {platform::exact_text(delta.x), platform::exact_text(delta.y)}, {}});
}

void play_recorder::pointer_held(bool held) {
    writer_.write({"held", {held ? "1" : "0"}, {}});
}

// The text travels in the record's last field, apart from the arguments: only the name is an
// argument.
void play_recorder::typed(const std::string& widget_name, const std::string& text) {
    writer_.write({"type", {widget_name}, text});
}

void play_recorder::chose(const std::string& widget_name, int index) {
    writer_.write({"choose", {widget_name, std::to_string(index)}, {}});
}

void play_recorder::keyed(engine::key k) {
    writer_.write({"key", {std::string(engine::name_of(k))}, {}});
}

}  // namespace durnhollow
