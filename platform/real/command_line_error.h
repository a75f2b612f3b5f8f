#pragma once
#include <CLI/Error.hpp>
#include <string>
#include <string_view>

namespace platform {

// A parse error from CLI11 in the words the rest of our messages use. Only
// the two mistakes a user really makes get new words; anything else keeps
// CLI11's own text.
inline std::string command_line_error(const CLI::ParseError& error) {
    std::string text = error.what();
    const auto ends_with = [&](std::string_view tail) { return std::string_view(text).ends_with(tail); };
    // "--port: 1 required N missing"
    if (const auto colon = text.find(": "); colon != std::string::npos && text.starts_with("-") &&
                                            text.find(" required ", colon) != std::string::npos &&
                                            ends_with(" missing"))
        return "option " + text.substr(0, colon) + " needs a value";
    // "allow-remote was given a disallowed flag override"
    if (constexpr std::string_view tail = " was given a disallowed flag override"; ends_with(tail)) {
        const std::string name = text.substr(0, text.size() - tail.size());
        return "option " + (name.starts_with("-") ? name : "--" + name) + " takes no value";
    }
    return text;
}

}  // namespace platform
