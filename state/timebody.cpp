/*
 * Turns the body of a time answer into a minute or a reason for refusing it, and gives the log's
 * words for each reason.
 */
#include "state/timebody.h"

#include "core/wholenumber.h"

namespace durnhollow {

time_answer read_time_answer(std::string_view body) {
    const std::optional<std::int32_t> minute = whole_number(body, number_form::typed);
    if (!minute) return {std::nullopt, time_answer_fault::not_a_number};
    // The range is half open: 26297280 is accepted, 120968640 is refused.
    if (*minute < first_plausible_minute || *minute >= end_of_plausible_minutes) {
        return {std::nullopt, time_answer_fault::implausible_minute};
    }
    return {minute, time_answer_fault::none};
}

std::string_view time_answer_fault_text(time_answer_fault fault) {
    switch (fault) {
        case time_answer_fault::none: return "";
        case time_answer_fault::not_a_number: return "the answer is not a minute count";
        case time_answer_fault::implausible_minute: return "the answer is not a minute between 2020 and 2200";
        case time_answer_fault::incomplete_body: return "the answer's body is cut short or longer than announced";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "";
}

}  // namespace durnhollow
