#include "state/keyschema.h"

#include <string>
#include <unordered_map>

namespace durnhollow {

const key_info* find_key(std::string_view name) {
    // Built once; the store asks for every key it is handed at run time.
    static const auto index = [] {
        std::unordered_map<std::string_view, const key_info*> rows;
        rows.reserve(key_table.size());
        for (const key_info& k : key_table) rows.emplace(k.name, &k);
        return rows;
    }();
    const auto it = index.find(name);
    return it == index.end() ? nullptr : it->second;
}

}  // namespace durnhollow
