#include "widgets/battle_pulse.h"

namespace durnhollow {

namespace {

constexpr float beat_seconds = 0.45f;
constexpr float swollen = 1.25f;

}  // namespace

battle_pulse::battle_pulse(engine::screen& screen, engine::widget& marker) : screen_(screen), marker_(marker) {}

void battle_pulse::update(float seconds) {
    // A tween cannot be called back: each beat runs out before the next
    // begins, and a hidden marker rests once its last beat is over.
    if (until_next_ > 0.0f) until_next_ -= seconds;
    if (until_next_ > 0.0f) return;
    if (!marker_.visible()) {
        marker_.set_scale(1.0f);
        until_next_ = 0.0f;
        swelling_ = true;
        return;
    }
    // A little shorter than the beat, so that one tween ends before the next begins.
    screen_.tween_scale(marker_, swelling_ ? swollen : 1.0f, beat_seconds * 0.9f, engine::easing::in_out_sine);
    swelling_ = !swelling_;
    until_next_ += beat_seconds;
    if (until_next_ <= 0.0f) until_next_ = beat_seconds;
}

bool battle_pulse::animating() const {
    return marker_.visible() || until_next_ > 0.0f;
}

}  // namespace durnhollow
