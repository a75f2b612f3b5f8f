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

// One event of the journal as a save carries it; the minute is as the JSON
// held it, for the game to check.
struct save_journal_entry {
    std::int64_t minute = 0;
    std::string kind;
    std::string details;
};

// A whole game as one line of text carries it.
struct save_document {
    std::vector<save_entry> keys;
    std::vector<save_journal_entry> journal;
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
