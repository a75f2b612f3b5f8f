#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/persistence.h"

namespace platform {

// One line of a recording: a kind, plain fields (no spaces, none starting
// with ':'), and maybe a text that runs to the end of the line. Written as
// "kind field field :text", the text with \\, \n and \r escaped.
struct record_line {
    std::string kind;
    std::vector<std::string> fields;
    std::optional<std::string> text;

    std::string to_text() const;
    // Null when the line is not one a recording holds (an empty kind).
    static std::optional<record_line> parse(std::string_view line);

    // A stored value as the last two parts of a line: "i 12" or "s :text".
    void add_value(const stored_value& value);
    // The value from field `at` (its kind) on; null when malformed.
    std::optional<stored_value> value_at(std::size_t at) const;

    // Field `at` as a number; null when there is none or it is no number.
    std::optional<std::int64_t> integer(std::size_t at) const;
    std::optional<double> real(std::size_t at) const;
};

// Numbers written so that reading them back gives the very same value.
std::string exact_text(double value);

}  // namespace platform
