#include "widgets/progress_bar.h"

#include <algorithm>

namespace durnhollow {

progress_bar::progress_bar(engine::widget* track, engine::widget* fill, source progress)
    : track_(track), fill_(fill), progress_(std::move(progress)) {}

void progress_bar::start() {
    update(0.0f);
}

void progress_bar::update(float /*seconds*/) {
    if (track_ == nullptr || fill_ == nullptr) return;
    const std::optional<float> share = progress_();
    track_->set_active(share.has_value());
    if (!share) return;
    engine::rect r = track_->frame();
    r.w *= std::clamp(*share, 0.0f, 1.0f);
    fill_->set_frame(r);
}

}  // namespace durnhollow
