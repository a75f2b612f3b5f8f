#include "core/journalevent.h"

#include <charconv>
#include <deque>
#include <limits>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace durnhollow {

namespace {

struct text_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

// Keys read back from rows that journal_detail_keys does not hold, by their
// index past it. A deque keeps its elements in place as it grows.
struct keys_beyond {
    std::mutex guard;
    std::deque<std::string> names;
    std::unordered_map<std::string_view, std::uint16_t> index;  // views of `names`
};

keys_beyond& beyond() {
    static keys_beyond kept;
    return kept;
}

}  // namespace

std::optional<journal_key> journal_key::named(std::string_view name) {
    for (std::size_t i = 0; i < journal_detail_keys.size(); ++i)
        if (journal_detail_keys[i] == name) return journal_key(static_cast<std::uint16_t>(i));
    keys_beyond& b = beyond();
    const std::lock_guard<std::mutex> held(b.guard);
    if (const auto found = b.index.find(name); found != b.index.end()) return journal_key(found->second);
    const std::size_t next = journal_detail_keys.size() + b.names.size();
    if (next > std::numeric_limits<std::uint16_t>::max()) return std::nullopt;
    const auto index = static_cast<std::uint16_t>(next);
    b.index.emplace(b.names.emplace_back(name), index);
    return journal_key(index);
}

std::string_view journal_key::name() const {
    if (index_ < journal_detail_keys.size()) return journal_detail_keys[index_];
    keys_beyond& b = beyond();
    const std::lock_guard<std::mutex> held(b.guard);
    return b.names[index_ - journal_detail_keys.size()];
}

std::string_view lasting_name(std::string_view text) {
    // Nodes of a set stay put, and nothing is ever taken out: every view
    // handed out stays good. The names are few (the game's own, and what a
    // saved journal holds), so the set stays small.
    static std::mutex guard;
    static std::unordered_set<std::string, text_hash, std::equal_to<>> names;
    const std::lock_guard<std::mutex> held(guard);
    auto found = names.find(text);
    if (found == names.end()) found = names.emplace(text).first;
    return *found;
}

void journal_detail_view::append_value_to(std::string& out) const {
    if (!is_number()) {
        out += name();
        return;
    }
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, number_);
    out.append(digits, written.ptr);
}

bool journal_detail_view::operator==(const journal_detail_view& other) const {
    if (!(key_ == other.key_)) return false;
    if (is_number() && other.is_number()) return number_ == other.number_;
    if (!is_number() && !other.is_number()) return name() == other.name();
    return value() == other.value();
}

bool journal_details::operator==(const journal_details& other) const {
    if (size_ != other.size_) return false;
    for (std::size_t i = 0; i < size_; ++i)
        if (!(items_[i] == other.items_[i])) return false;
    return true;
}

std::string details_text(const journal_event& event) {
    std::string out;
    out.reserve(event.details.size() * 24);
    for (const journal_detail_view& d : event.details) {
        if (!out.empty()) out += ' ';
        out += d.key().name();
        out += '=';
        d.append_value_to(out);
    }
    return out;
}

}  // namespace durnhollow
