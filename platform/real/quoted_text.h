#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Outside text (a settings line, a command-line value) as it stands inside a
// message: in quotes, control characters and broken UTF-8 written as escapes
// so that a terminal shows them instead of obeying them, and cut after
// `limit` bytes so that a 10 MB line does not become a 10 MB message.
inline std::string quoted_text(std::string_view text, char quote = '"', std::size_t limit = 80) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out(1, quote);
    const auto escape_byte = [&](unsigned char c) {
        out += "\\x";
        out += hex[c >> 4];
        out += hex[c & 0xf];
    };
    std::size_t i = 0;
    while (i < text.size() && i < limit) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\' || c == static_cast<unsigned char>(quote)) {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            escape_byte(c);
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // Whole UTF-8 characters pass; stray bytes and the C1 controls
            // (U+0080 to U+009F, which some terminals obey) are escaped.
            const std::size_t length = c >= 0xc2 && c <= 0xdf   ? 2
                                       : c >= 0xe0 && c <= 0xef ? 3
                                       : c >= 0xf0 && c <= 0xf4 ? 4
                                                                : 0;
            bool whole = length > 0 && i + length <= text.size();
            for (std::size_t k = 1; whole && k < length; ++k)
                whole = (static_cast<unsigned char>(text[i + k]) & 0xc0) == 0x80;
            if (whole && c == 0xc2 && static_cast<unsigned char>(text[i + 1]) < 0xa0) whole = false;
            if (!whole) {
                escape_byte(c);
            } else {
                out.append(text.substr(i, length));
                i += length;
                continue;
            }
        }
        ++i;
    }
    if (i < text.size()) out += "...";
    out += quote;
    if (i < text.size()) out += " (" + std::to_string(text.size()) + " bytes in all)";
    return out;
}

}  // namespace platform
