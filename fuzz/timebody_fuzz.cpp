// The time endpoint's body comes from the network: whatever it holds, reading
// it must neither crash nor accept anything but a decimal 32-bit minute.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "state/timebody.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const auto minute = durnhollow::parse_time_body(body);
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
