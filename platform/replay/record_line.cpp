/*
 * Converts a record_line to one line of text and back, and reads typed values out of its fields.
 * to_text and parse mirror each other: words are split at single spaces, and the text after the
 * colon is escaped on the way out and unescaped on the way in. The number readers are strict, so a
 * malformed field gives null and not a partly read number.
 */
#include "platform/replay/record_line.h"

#include <charconv>
#include <cmath>

namespace platform {

namespace {

// A raw newline would end the line early for a reader that goes line by line. The backslash is
// doubled so that a text holding a real backslash and "n" does not come back as a newline.
std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> unescaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash with nothing after it is malformed, as is an unknown escape below.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

}  // namespace

std::string exact_text(double value) {
    char buffer[40];
    // Without a precision, to_chars gives the shortest text that reads back as the same double,
    // which fits well within 40 characters.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : "0";
}

std::string record_line::to_text() const {
    std::string out = kind;
    // Fields are not escaped: one with a space would be read back as two.
    for (const std::string& f : fields) out += ' ' + f;
    if (text) out += " :" + escaped(*text);
    return out;
}

std::optional<record_line> record_line::parse(std::string_view line) {
    record_line out;
    std::size_t at = 0;
    while (at < line.size()) {
        // A colon counts as the start of the text only where a word would begin, so "a:b" stays
        // one field. An empty text after it is still a text, distinct from none.
        if (line[at] == ':') {
            if (out.kind.empty()) return std::nullopt;
            out.text = unescaped(line.substr(at + 1));
            if (!out.text) return std::nullopt;
            return out;
        }
        const std::size_t space = std::min(line.find(' ', at), line.size());
        const std::string token(line.substr(at, space - at));
        if (token.empty()) return std::nullopt;  // two spaces, or a space at the end
        if (out.kind.empty()) {
            out.kind = token;
        } else {
            out.fields.push_back(token);
        }
        at = space == line.size() ? space : space + 1;
        // For "end " the space is at 3 and the size is 4, so the line is refused here; the loop
        // would otherwise stop and accept it.
        if (space + 1 == line.size()) return std::nullopt;
    }
    if (out.kind.empty()) return std::nullopt;
    return out;
}

void record_line::add_value(const stored_value& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        fields.push_back("i");
        fields.push_back(std::to_string(*i));
    } else {
        fields.push_back("s");
        text = std::get<std::string>(value);
    }
}

// The value must fill the rest of the line. With fields "gold", "i", "12", value_at(1) gives 12,
// while an extra field or a text makes it null.
std::optional<stored_value> record_line::value_at(std::size_t at) const {
    if (at >= fields.size()) return std::nullopt;
    if (fields[at] == "s" && at + 1 == fields.size() && text) return stored_value(*text);
    if (fields[at] != "i" || at + 2 != fields.size() || text) return std::nullopt;
    const auto number = integer(at + 1);
    // 2147483648 parses as 64 bits but does not fit the stored type, so it is refused and not
    // wrapped.
    if (!number || !std::in_range<std::int32_t>(*number)) return std::nullopt;
    return stored_value(static_cast<std::int32_t>(*number));
}

std::optional<std::int64_t> record_line::integer(std::size_t at) const {
    if (at >= fields.size()) return std::nullopt;
    const std::string& f = fields[at];
    std::int64_t out = 0;
    const auto [end, error] = std::from_chars(f.data(), f.data() + f.size(), out);
    // The whole field must be used up: "12x" stops at the "x" and gives null.
    if (error != std::errc() || end != f.data() + f.size()) return std::nullopt;
    return out;
}

std::optional<double> record_line::real(std::size_t at) const {
    if (at >= fields.size()) return std::nullopt;
    const std::string& f = fields[at];
    double out = 0;
    const auto [end, error] = std::from_chars(f.data(), f.data() + f.size(), out);
    // from_chars also accepts "inf" and "nan", hence the check for a finite number.
    if (error != std::errc() || end != f.data() + f.size() || !std::isfinite(out)) return std::nullopt;
    return out;
}

}  // namespace platform
