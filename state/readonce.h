#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "state/statestore.h"
#include "state/storekey.h"

namespace durnhollow {

// The integer keys one frame step of a view reads, each read from the store
// once however many of its widgets show it (a stock warned on three cards is
// read once). Live for one step only: a write after the first read is not
// seen.
class read_once {
public:
    explicit read_once(const statestore& s) : s_(s) {}

    std::int32_t operator()(store_key key) {
        const int row = key.known_index();
        for (std::size_t i = 0; row >= 0 && i < count_; ++i) {
            if (seen_[i].first == row) return seen_[i].second;
        }
        const std::int32_t value = s_.getInt(key);
        if (row >= 0 && count_ < seen_.size()) seen_[count_++] = {row, value};
        return value;
    }

private:
    const statestore& s_;
    std::array<std::pair<int, std::int32_t>, 16> seen_{};
    std::size_t count_ = 0;
};

}  // namespace durnhollow
