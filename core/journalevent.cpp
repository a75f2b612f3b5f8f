#include "core/journalevent.h"

#include <charconv>
#include <mutex>
#include <unordered_set>

namespace durnhollow {

namespace {

struct text_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

}  // namespace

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
    if (key_ != other.key_) return false;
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
        out += d.key();
        out += '=';
        d.append_value_to(out);
    }
    return out;
}

}  // namespace durnhollow
