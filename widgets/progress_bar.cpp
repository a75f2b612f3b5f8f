/*
 * Sizes the fill as a share of the track's frame, doing nothing if either widget is null.
 */
#include "widgets/progress_bar.h"

#include <algorithm>

namespace durnhollow {

progress_bar::progress_bar(engine::widget* track, engine::widget* fill) : track_(track), fill_(fill) {}

void progress_bar::show(std::optional<float> share) {
    if (track_ == nullptr || fill_ == nullptr) return;
    track_->set_active(share.has_value());
    if (!share) return;
    // Read afresh each call, so scaling never compounds.
    engine::rect r = track_->frame();
    r.w *= std::clamp(*share, 0.0f, 1.0f);
    fill_->set_frame(r);
}

}  // namespace durnhollow
