#pragma once
#include <cstdint>
#include <optional>

#include "core/wholenumber.h"
#include "engine/widget.h"

namespace durnhollow {

// What the player typed into a number field (see number_form::typed). A
// field the screen does not have is no number.
inline std::optional<std::int32_t> field_number(const engine::widget* field) {
    if (field == nullptr) return std::nullopt;
    return whole_number(field->text(), number_form::typed);
}

}  // namespace durnhollow
