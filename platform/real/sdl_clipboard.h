#pragma once
#include <string>

#include "platform/clipboard.h"

namespace platform {

// The desktop's clipboard through SDL; it needs SDL's video, which the game
// window starts.
class sdl_clipboard final : public clipboard {
public:
    result copy_text(const std::string& text) override;
};

}  // namespace platform
