#pragma once
#include <string>

#include "platform/result.h"

namespace platform {

class browser {
public:
    virtual ~browser() = default;
    virtual result open_link(const std::string& url) = 0;
    // Once a frame: collects what opening a link left behind (an opener
    // that has ended), without waiting for anything.
    virtual void poll() {}
};

}  // namespace platform
