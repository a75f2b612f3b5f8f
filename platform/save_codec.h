#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/result.h"

namespace platform {

// One stored key as a save carries it. The value is whatever the save's
// JSON held: a whole number, a text, or neither (monostate), so that the
// game can name what is wrong with it.
struct save_entry {
    std::string key;
    std::string kind;
    std::variant<std::monostate, std::int64_t, std::string> value;
};

// A whole game as one line of text carries it.
struct save_document {
    std::vector<save_entry> keys;
    std::size_t journal_entries = 0;
};

// Turns a game into the one line of text a player can carry, and back. The
// codec checks the envelope (prefix, version, encoding, size, checksum,
// JSON shape); what the keys mean is the game's to check.
class save_codec {
public:
    virtual ~save_codec() = default;
    virtual std::string encode(const save_document& document) const = 0;
    virtual result decode(std::string_view text, save_document& out) const = 0;
};

}  // namespace platform
