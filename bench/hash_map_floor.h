#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "state/keyschema.h"

namespace durnhollow::bench {

// The floor a store is held to: as many reads and writes of a plain hash map
// of the game's keys as the measured work makes.
class hash_map_floor {
public:
    hash_map_floor(std::uint64_t reads, std::uint64_t writes) : reads_(reads), writes_(writes) {
        for (const auto& key : key_schema()) {
            keys_.emplace_back(key.name);
            map_[keys_.back()] = 1;
        }
    }

    std::int64_t operator()() {
        std::int64_t sum = 0;
        for (std::uint64_t i = 0; i < reads_; ++i) {
            const auto it = map_.find(keys_[k_]);
            sum += it == map_.end() ? 0 : it->second;
            k_ = (k_ + 7) % keys_.size();
        }
        for (std::uint64_t i = 0; i < writes_; ++i) {
            map_[keys_[k_]] = static_cast<std::int32_t>(sum + static_cast<std::int64_t>(i));
            k_ = (k_ + 5) % keys_.size();
        }
        return sum;
    }

private:
    std::uint64_t reads_;
    std::uint64_t writes_;
    std::unordered_map<std::string, std::int32_t> map_;
    std::vector<std::string> keys_;
    std::size_t k_ = 0;
};

}  // namespace durnhollow::bench
