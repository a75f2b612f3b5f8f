/*
 * Moves a widget's scale along an eased curve: frame time adds up, the delay passes with the scale
 * untouched, then the start scale is read once and blended towards the target.
 */
#include "engine/tween.h"

#include <algorithm>
#include <utility>

#include "engine/widget.h"

namespace engine {

tween::tween(widget& target, float to_scale, float seconds, easing kind, float delay)
    : target_(&target), to_(to_scale), seconds_(seconds), kind_(kind), delay_(delay) {}

bool tween::advance(float seconds) {
    if (std::exchange(fresh_, false)) seconds = 0.0f;
    elapsed_ += seconds;
    if (elapsed_ < delay_) return true;
    if (!begun_) {
        // The start value is taken when the delay ends, as a tween library does.
        from_ = target_->scale();
        begun_ = true;
    }
    // With a delay of 0.5 and 2 seconds to run, 1.5 elapsed gives t = 0.5. A duration of zero
    // finishes at once, without a division.
    const float t = seconds_ > 0.0f ? std::min(1.0f, (elapsed_ - delay_) / seconds_) : 1.0f;
    const float eased = ease(kind_, t);
    if (kind_ == easing::punch) {
        target_->set_scale(t >= 1.0f ? from_ : from_ + (to_ - from_) * eased);
    } else {
        target_->set_scale(t >= 1.0f ? to_ : from_ + (to_ - from_) * eased);
    }
    return t < 1.0f;
}

}  // namespace engine
