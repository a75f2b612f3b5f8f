/*
 * Lists each copied text, repeats included, and reports success without touching the device's
 * clipboard.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/clipboard.h"

namespace platform {

class recording_clipboard final : public clipboard {
public:
    result copy_text(const std::string& text) override {
        copied_.push_back(text);
        return result::success();
    }
    const std::vector<std::string>& copied() const { return copied_; }

private:
    std::vector<std::string> copied_;
};

}  // namespace platform
