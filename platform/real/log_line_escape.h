#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Makes outside text safe for one log record: control characters (line
// breaks, NUL, ESC, the C1 set, the Unicode line separators), bytes that are
// not UTF-8 and the backslash itself come out as visible backslash escapes,
// so that a record is always one line and never steers a terminal. Text that
// would escape to more than max_bytes is cut at a character boundary and
// ends with a marker saying how many bytes were left out.
std::string log_line_escape(std::string_view text, std::size_t max_bytes);

}  // namespace platform
