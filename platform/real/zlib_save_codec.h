#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/save_codec.h"

namespace platform {

// The save line: "durnhollow-save-1:" + base64url (no padding) of the
// zlib-deflated JSON + ":" + the first 16 hex digits of the JSON's SHA-256.
class zlib_save_codec final : public save_codec {
public:
    static constexpr std::string_view prefix = "durnhollow-save-";
    static constexpr int version = 1;
    // More than any game holds by far; a save inflating past it is a bomb.
    static constexpr std::size_t inflated_cap = 1024 * 1024;

    std::string encode(const save_document& document) const override;
    result decode(std::string_view text, save_document& out) const override;

    // The pieces, for the tests that build damaged saves.
    static std::string checksum(std::string_view json);
    static std::string deflate(std::string_view bytes);
    static std::string base64url(std::string_view bytes);
    static std::string envelope(std::string_view json, int with_version = version);
};

}  // namespace platform
