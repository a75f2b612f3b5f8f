/*
 * Puts text on the clipboard and reports success or failure.
 */
#pragma once
#include <string>

#include "platform/result.h"

namespace platform {

class clipboard {
public:
    virtual ~clipboard() = default;
    virtual result copy_text(const std::string& text) = 0;
};

}  // namespace platform
