#pragma once
#include "engine/screen.h"

namespace durnhollow {

// The message panel every screen carries, drawn above everything else: it
// rests below the bottom edge and slides up while "isToastUp" is set.
void add_toast_panel(engine::screen& screen);

}  // namespace durnhollow
