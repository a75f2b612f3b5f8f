#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "state/keyschema.h"

namespace durnhollow {

// A key as the store's operations take it. A key written as a literal is
// looked up in the key table by the compiler: a misspelt literal does not
// build. A key put together at run time ("wall" + direction) is looked up
// when the store is handed it, and an unknown one is reported there.
//
// A store_key only points at its name: keep it no longer than the text it
// was made from (literals live for ever).
class store_key {
public:
    template <std::size_t N>
    consteval store_key(const char (&name)[N])  // NOLINT(google-explicit-constructor): literals read as keys
        : name_(name, N - 1), index_(key_index_at_compile_time(name_)) {
        if (index_ < 0) throw "not a key of the game: add it to the key table in state/keyschema.h";
    }
    store_key(const std::string& name) : name_(name) {}  // NOLINT(google-explicit-constructor)
    store_key(std::string_view name) : name_(name) {}    // NOLINT(google-explicit-constructor)

    // The key named by `parts` one after the other ("wall", "north"), found
    // in the key table while compiling: a name the table lacks does not build.
    template <typename... Parts>
    static constexpr store_key composed(Parts... parts) {
        const std::array<std::string_view, sizeof...(Parts)> pieces = {std::string_view(parts)...};
        for (std::size_t i = 0; i < key_table.size(); ++i) {
            if (spells(key_table[i].name, pieces)) return store_key(key_table[i].name, static_cast<int>(i));
        }
        throw "not a key of the game: add it to the key table in state/keyschema.h";
    }

    constexpr std::string_view name() const { return name_; }
    // The row, when the compiler found it; null for a key made at run time.
    constexpr const key_info* known_row() const {
        return index_ >= 0 ? &key_table[static_cast<std::size_t>(index_)] : nullptr;
    }
    // The same as an index into the key table; -1 for a key made at run time.
    int known_index() const { return index_; }

private:
    constexpr store_key(std::string_view name, int index) : name_(name), index_(index) {}

    template <std::size_t N>
    static constexpr bool spells(std::string_view name, const std::array<std::string_view, N>& pieces) {
        for (const std::string_view piece : pieces) {
            if (!name.starts_with(piece)) return false;
            name.remove_prefix(piece.size());
        }
        return name.empty();
    }

    std::string_view name_;
    int index_ = -1;  // the row, when the compiler found it; -1: look it up
};

}  // namespace durnhollow
