#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/notifications.h"
#include "platform/result.h"

namespace platform {

using stored_value = std::variant<std::int32_t, std::string>;

struct stored_entry {
    std::string key;
    stored_value value;
};

// One frame's worth of writes. When clear_all is set, every stored key and
// every own entry is removed before the changes are applied (the game's
// delete-all: what the game kept of its own belonged to the wiped game). The
// notifications the frame's actions scheduled are saved with its keys, so
// that a frame lost before its commit leaves neither behind.
struct change_set {
    bool clear_all = false;
    std::vector<stored_entry> writes;
    std::vector<std::string> deletes;
    std::vector<local_notification> notifications;
    // The game's own entries, kept beside the keys and never as keys.
    std::vector<stored_entry> own_writes = {};

    bool empty() const {
        return !clear_all && writes.empty() && deletes.empty() && notifications.empty() && own_writes.empty();
    }
};

// Where the key-value store lives between runs of the game.
class persistence {
public:
    virtual ~persistence() = default;
    // Reads every stored key. Fails (without touching the file) when the
    // store exists but cannot be read.
    virtual result load(std::vector<stored_entry>& out) = 0;
    // Reads the game's own entries; a store that keeps none has none.
    virtual result load_own(std::vector<stored_entry>& out) {
        out.clear();
        return result::success();
    }
    // Applies one change set atomically.
    virtual result commit(const change_set& changes) = 0;
    // Human-readable place of the store, for messages.
    virtual std::string location() const = 0;
};

}  // namespace platform
