#pragma once
#include "engine/screen.h"

namespace durnhollow {

// The message panel every screen carries, drawn above everything else: it
// rests below the bottom edge and slides up to `top` while "isToastUp" is
// set. The main screen raises it above its tab bar, which the tutorial's
// messages must not hide.
inline constexpr float toast_top = 1090.0f;
void add_toast_panel(engine::screen& screen, float top = toast_top);

}  // namespace durnhollow
