#pragma once
#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <utility>

#include "economy/researchtable.h"
#include "state/storekey.h"

namespace durnhollow {

// The keys a technology's card reads every frame, each looked up in the key
// table once, so that a frame looks no name up.
struct research_store_keys {
    store_key done;
    store_key started;
    store_key minute;
    // Those of research_technology::needs and ::costs, in their order; an
    // entry without a key holds the done key, and is never read.
    std::array<store_key, 3> needs;
    std::array<store_key, 2> costs;
};

namespace detail {

constexpr store_key key_or_done(std::string_view key, const research_technology& t) {
    if (key.empty()) return store_key::composed(t.keys.done);
    return store_key::composed(key);
}

template <typename Rows>
constexpr auto store_keys_of(const Rows& rows) {
    return [&]<std::size_t... i>(std::index_sequence<i...>) {
        return std::array<research_store_keys, sizeof...(i)>{research_store_keys{
            store_key::composed(rows[i].keys.done),
            store_key::composed(rows[i].keys.started),
            store_key::composed(rows[i].keys.minute),
            {key_or_done(rows[i].needs[0].key, rows[i]), key_or_done(rows[i].needs[1].key, rows[i]),
             key_or_done(rows[i].needs[2].key, rows[i])},
            {key_or_done(rows[i].costs[0].resource, rows[i]), key_or_done(rows[i].costs[1].resource, rows[i])}}...};
    }
    (std::make_index_sequence<std::tuple_size_v<Rows>>{});
}

}  // namespace detail

// Indexed like research_table. (Made at the first call: the compiler cannot
// read the table's needs and costs while compiling.)
inline const std::array<research_store_keys, research_table.size()>& research_keys() {
    static const auto keys = detail::store_keys_of(research_table);
    return keys;
}

}  // namespace durnhollow
