#pragma once
#include <memory>
#include <vector>

#include "platform/replay/record_writer.h"
#include "platform/review.h"

namespace platform {

// Another review service, with each call and the moment it is done written
// down. The game sees a copy of each call, made done by sync(), which the
// recorder runs before every frame: so a recording says which frame first
// saw it done.
class recording_review final : public review {
public:
    recording_review(review& inner, record_writer& out) : inner_(inner), out_(out) {}
    std::shared_ptr<const review_task> request_review_flow() override;
    std::shared_ptr<const review_task> launch_review_flow(review_flow flow) override;
    void sync();

private:
    std::shared_ptr<const review_task> follow(std::shared_ptr<const review_task> task);

    review& inner_;
    record_writer& out_;
    struct followed {
        std::shared_ptr<const review_task> inner;
        std::shared_ptr<review_task> shown;
        std::size_t number;
    };
    std::vector<followed> open_;
    std::size_t calls_ = 0;
};

}  // namespace platform
