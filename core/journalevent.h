#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace durnhollow {

// What the journal tells apart: one name a kind, as saved and as printed.
enum class journal_kind : std::uint8_t {
    upgrade,
    training,
    research,
    expedition,
    police,
    reclaim,
    decree,
    guards,
    battle,
    wall,
    ring,
    wave,
    newwave,
    day,
    gameover,
};

inline constexpr std::array<std::string_view, 15> journal_kind_names = {
    "upgrade", "training", "research", "expedition", "police",  "reclaim", "decree",   "guards",
    "battle",  "wall",     "ring",     "wave",       "newwave", "day",     "gameover",
};

inline std::string_view name_of(journal_kind kind) {
    return journal_kind_names[static_cast<std::size_t>(kind)];
}

inline std::optional<journal_kind> journal_kind_named(std::string_view name) {
    for (std::size_t i = 0; i < journal_kind_names.size(); ++i)
        if (journal_kind_names[i] == name) return static_cast<journal_kind>(i);
    return std::nullopt;
}

// One detail of an event, `key=value`; neither holds a space or an '='.
struct journal_detail {
    journal_detail(std::string_view k, std::int64_t v) : key(k), value(std::to_string(v)) {}
    journal_detail(std::string_view k, std::string_view v) : key(k), value(v) {}
    journal_detail(std::string_view k, const char* v) : key(k), value(v) {}
    std::string key;
    std::string value;
    bool operator==(const journal_detail&) const = default;
};

// A detail as a step names it, kept as it was given until a journal wants
// it: views live as long as the call that reports them.
class journal_detail_view {
public:
    journal_detail_view(std::string_view k, std::int64_t v) : key_(k), number_(v), is_number_(true) {}
    journal_detail_view(std::string_view k, std::string_view v) : key_(k), text_(v) {}
    journal_detail_view(std::string_view k, const char* v) : key_(k), text_(v) {}

    journal_detail detail() const { return is_number_ ? journal_detail(key_, number_) : journal_detail(key_, text_); }

private:
    std::string_view key_;
    std::int64_t number_ = 0;
    std::string_view text_;
    bool is_number_ = false;
};

// Something a step of the pass did, at the game minute it happened.
struct journal_event {
    std::int32_t minute = 0;
    journal_kind kind = journal_kind::day;
    std::vector<journal_detail> details;
    bool operator==(const journal_event&) const = default;

    // The value of one detail, or empty.
    std::string detail(std::string_view key) const {
        for (const journal_detail& d : details)
            if (d.key == key) return d.value;
        return {};
    }
};

}  // namespace durnhollow
