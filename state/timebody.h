#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace durnhollow {

// The minutes a time answer may name: from 1 January 2020 (inclusive) to
// 1 January 2200 (exclusive). One wild answer outside them would otherwise
// apply millions of minutes at once, or freeze the clock far in the future.
inline constexpr std::int32_t first_plausible_minute = 26'297'280;
inline constexpr std::int32_t end_of_plausible_minutes = 120'968'640;

// Why an answer that arrived is not taken as the minute.
enum class time_answer_fault {
    none,
    not_a_number,
    implausible_minute,
    incomplete_body,  // shorter or longer than it said, or over the client's cap (keep it last)
};
inline constexpr int time_answer_fault_count = static_cast<int>(time_answer_fault::incomplete_body) + 1;

struct time_answer {
    std::optional<std::int32_t> minute;  // set exactly when fault is none
    time_answer_fault fault = time_answer_fault::none;
};

// The minute a time answer's body names, or why it is refused: the body is a
// whole number as a server answers it (white space around, one sign), and a
// plausible minute.
time_answer read_time_answer(std::string_view body);

// The log's words for a refusal ("" for none).
std::string_view time_answer_fault_text(time_answer_fault fault);

}  // namespace durnhollow
