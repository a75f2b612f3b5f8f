#pragma once
#include <string>

#include "platform/clipboard.h"

namespace platform {

// A platform without a clipboard: copying fails and says so.
class no_clipboard final : public clipboard {
public:
    result copy_text(const std::string& /*text*/) override {
        return result::failure("There is no clipboard here: select the link and copy it by hand.");
    }

    static no_clipboard& instance() {
        static no_clipboard none;
        return none;
    }
};

}  // namespace platform
