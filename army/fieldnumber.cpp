/*
 * Leaves all parsing to parse_time_body, so a field accepts exactly what that parser accepts.
 */
#include "army/fieldnumber.h"

#include "state/timebody.h"

namespace durnhollow {

std::optional<std::int32_t> field_number(const engine::widget* field) {
    if (field == nullptr) return std::nullopt;
    return parse_time_body(field->text());
}

}  // namespace durnhollow
