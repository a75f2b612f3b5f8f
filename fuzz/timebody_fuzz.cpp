// The time endpoint's body comes from the network: whatever it holds, reading
// it must neither crash nor accept anything but a decimal 32-bit minute, and
// the game takes only the minutes of its plausible years.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/wholenumber.h"
#include "state/timebody.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const auto minute = durnhollow::whole_number(body, durnhollow::number_form::typed);
    const durnhollow::time_answer answer = durnhollow::read_time_answer(body);
    const bool plausible =
        minute && *minute >= durnhollow::first_plausible_minute && *minute < durnhollow::end_of_plausible_minutes;
    if (answer.minute.has_value() != plausible) std::abort();
    if (answer.minute.has_value() != (answer.fault == durnhollow::time_answer_fault::none)) std::abort();
    if (answer.minute && *answer.minute != *minute) std::abort();
    if (!minute) return 0;
    // Whatever was accepted reads back the same through the C library.
    std::string text(body);
    char* end = nullptr;
    errno = 0;
    const long long expected = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || expected != *minute) std::abort();
    for (; *end != '\0'; ++end) {
        if (*end != ' ' && *end != '\t' && *end != '\n' && *end != '\r' && *end != '\f' && *end != '\v') std::abort();
    }
    return 0;
}
