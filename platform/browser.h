#pragma once
#include <string>

#include "platform/result.h"

namespace platform {

class browser {
public:
    virtual ~browser() = default;
    virtual result open_link(const std::string& url) = 0;
};

}  // namespace platform
