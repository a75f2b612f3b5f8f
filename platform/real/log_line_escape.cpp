/*
 * Turns arbitrary bytes into one printable log line within a size budget. log_line_escape walks
 * the text piece by piece: utf8_length measures the character at the front, the plain ones are
 * copied at once, and escaped_piece decides how the others look. The walk stops at the first piece
 * that does not fit whole.
 */
#include "platform/real/log_line_escape.h"

#include <cstdint>
#include <cstdio>

namespace platform {

namespace {

// Length of the well-formed UTF-8 sequence at the start of text, 0 if none.
std::size_t utf8_length(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Reads the first byte unchecked, so text must not be empty; the caller's loop condition sees
    // to that.
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // These bounds apply to the second byte only, where overlong forms, surrogates and too large
    // values show; later bytes may be anything from 0x80 to 0xBF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
        // Stray continuation bytes land here, as do 0xC0, 0xC1 and everything from 0xF5 up, which
        // can start no valid sequence.
        return 0;
    }
    if (text.size() < length) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

// Expects a sequence that utf8_length accepted and checks nothing itself. E2 82 AC gives 0x2000 |
// 0x80 | 0x2C, which is U+20AC.
std::uint32_t code_point(std::string_view sequence) {
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(sequence[i]));
    };
    switch (sequence.size()) {
        case 1: return byte(0);
        case 2: return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
        case 3: return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
        default:
            return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
    }
}

std::string hex_escape(const char* format, std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, format, static_cast<unsigned>(value));
    return text;
}

// The visible form of one character (or of one stray byte).
std::string escaped_piece(std::string_view sequence, bool well_formed) {
    // The cast stops sign extension: where char is signed, byte 0xFF would otherwise print as
    // \xFFFFFFFF.
    if (!well_formed) return hex_escape("\\x%02X", static_cast<unsigned char>(sequence[0]));
    const std::uint32_t c = code_point(sequence);
    switch (c) {
        // Doubled, so that a backslash and an n in the text cannot be mistaken for an escaped line
        // break.
        case '\\': return "\\\\";
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        case '\0': return "\\0";
        case 0x1B: return "\\e";
        default: break;
    }
    if (c < 0x20 || c == 0x7F) return hex_escape("\\x%02X", c);
    if ((c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029) return hex_escape("\\u%04X", c);
    return std::string(sequence);
}

}  // namespace

std::string log_line_escape(std::string_view text, std::size_t max_bytes) {
    std::string out;
    out.reserve(text.size() < max_bytes ? text.size() : max_bytes);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = utf8_length(text.substr(at));
        const bool well_formed = length != 0;
        // A bad byte is consumed alone, so a valid character right after it is still recognised.
        const std::string_view sequence = text.substr(at, well_formed ? length : 1);
        const bool plain =
            well_formed && sequence.size() == 1 && sequence[0] >= 0x20 && sequence[0] != 0x7F && sequence[0] != '\\';
        if (plain) {
            if (out.size() + 1 > max_bytes) break;
            out.push_back(sequence[0]);
        } else {
            const std::string piece = escaped_piece(sequence, well_formed);
            // A piece goes in whole or not at all. With max_bytes 3, "ab" and a line break stop
            // after "ab", because the two-byte \n would make 4.
            if (out.size() + piece.size() > max_bytes) break;
            out += piece;
        }
        at += sequence.size();
    }
    // The marker comes on top of max_bytes, and it counts bytes of the input, not of their escaped
    // form.
    if (at < text.size()) out += " [cut: " + std::to_string(text.size() - at) + " more bytes]";
    return out;
}

}  // namespace platform
