/*
 * Lists each link in the order it was asked for and reports success without opening anything.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/browser.h"

namespace platform {

class recording_browser final : public browser {
public:
    result open_link(const std::string& url) override {
        links_.push_back(url);
        return result::success();
    }
    const std::vector<std::string>& links() const { return links_; }

private:
    std::vector<std::string> links_;
};

}  // namespace platform
