#pragma once
#include <cstdint>
#include <optional>

#include "engine/widget.h"

namespace durnhollow {

// What the player typed into a number field, read as a decimal 32-bit
// integer: white space around it and one leading sign are allowed, as the
// clock reads its minute. Empty text, junk, a number out of range or a field
// the screen does not have is no number.
std::optional<std::int32_t> field_number(const engine::widget* field);

}  // namespace durnhollow
