#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/browser.h"
#include "platform/log.h"
#include "platform/review.h"
#include "platform/review_display.h"

namespace platform {

// The desktop's review prompt: a request is granted at the next poll; a
// launch puts up a small rating panel (widgets/house_panel), and rating opens
// the store page in the browser. Either answer ends the launch well.
class house_review final : public review, public review_display {
public:
    house_review(browser& browser, std::string store_page_link, log& log);

    std::shared_ptr<const review_task> request_review_flow() override;
    std::shared_ptr<const review_task> launch_review_flow(review_flow flow) override;

    // review_display: a poll grants the requests made since the last one.
    void poll() override;
    bool prompt_open() const override { return launched_ != nullptr; }
    void rate() override;
    void dismiss() override;

private:
    void close_prompt();

    browser& browser_;
    std::string store_page_link_;
    log& log_;
    std::uint64_t flows_given_ = 0;
    std::vector<std::shared_ptr<review_task>> requested_;
    std::shared_ptr<review_task> launched_;
};

}  // namespace platform
