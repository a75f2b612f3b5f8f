#pragma once
#include <SDL.h>

#include <optional>

#include "engine/key.h"

namespace durnhollow {

// The game's key for a key going down in the window, or none. While a field
// is being typed into, the keys that type or edit (digits, the space, Left
// and Right, Enter, Escape) are the field's, and only those that leave it
// are the game's. A key held down repeats only where a repeat means
// something: moving the ring and the arrows.
std::optional<engine::key> key_of(const SDL_KeyboardEvent& event, bool typing);

}  // namespace durnhollow
