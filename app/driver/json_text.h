#pragma once
#include <string>
#include <string_view>

namespace durnhollow {

// The text with JSON string escapes, without the quotes around it.
std::string json_escape(std::string_view text);
// The text as a JSON string, quotes included.
std::string json_quote(std::string_view text);
// Reads the \n, \t and \\ escapes of a script line.
std::string unescape_script_text(std::string_view text);

}  // namespace durnhollow
