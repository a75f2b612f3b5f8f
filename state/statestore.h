#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/persistence.h"
#include "platform/result.h"

namespace durnhollow {

// The game's only state: keys to 32-bit integers or to strings. A write is
// visible at once; what a frame wrote reaches the disk in one transaction at
// the end of that frame (commit), and only when something changed.
class statestore {
public:
    explicit statestore(platform::persistence* backing = nullptr);

    // Reads what the backing store holds, replacing anything in memory.
    platform::result load();

    std::int32_t getInt(std::string_view key) const { return getInt(key, 0); }
    std::int32_t getInt(std::string_view key, std::int32_t fallback) const;
    void setInt(std::string_view key, std::int32_t value);
    std::string getString(std::string_view key) const { return getString(key, std::string()); }
    std::string getString(std::string_view key, const std::string& fallback) const;
    void setString(std::string_view key, std::string value);
    void deleteAll();

    // Adds to a stored integer, stopping at the 32-bit limits.
    void addInt(std::string_view key, std::int64_t delta);

    // Inspection (tools and tests): the value in whichever kind it has.
    std::optional<platform::stored_value> find(std::string_view key) const;
    std::vector<std::string> sorted_keys() const;
    std::size_t size() const { return values_.size(); }

    // How many reads and writes the store has served; for measurements.
    struct access_counts {
        std::uint64_t reads = 0;
        std::uint64_t writes = 0;
    };
    const access_counts& accesses() const { return accesses_; }

    bool has_changes() const { return clear_all_ || !dirty_.empty(); }
    // Writes this frame's changes. On failure they stay pending and the next
    // commit tries again.
    platform::result commit();
    std::string location() const;

private:
    struct entry {
        platform::stored_value value;
        bool dirty = false;
    };
    struct key_hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    using map = std::unordered_map<std::string, entry, key_hash, std::equal_to<>>;

    void mark(map::value_type& node);

    platform::persistence* backing_;
    map values_;
    // Nodes of an unordered_map stay put, so the keys can be pointed at.
    std::vector<map::value_type*> dirty_;
    bool clear_all_ = false;
    mutable access_counts accesses_;
};

}  // namespace durnhollow
