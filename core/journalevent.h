#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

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

// The same text for as long as the program runs, kept once however often it
// is asked for: the names of details read back from saved rows, or made
// while the game runs, live here so that an event never owns a string.
std::string_view lasting_name(std::string_view text);

// The keys the game's events give their details.
inline constexpr auto journal_detail_keys = std::to_array<std::string_view>({
    "building",  "level",     "troops",  "count",  "technology", "slot",   "survivors", "prisms",
    "gunpowder", "direction", "outcome", "ring",   "change",     "decree", "slain",     "lost",
    "minutes",   "strength",  "prize",   "titans", "at",         "day",    "n",
});

// The key of a detail, told apart by a small number: a key a step writes is
// found in journal_detail_keys when it is compiled (a key missing from it
// does not compile); one read back from a row is found there, or kept
// beyond it.
class journal_key {
public:
    // Plain bytes, so that an event copies as one block: an event made
    // empty is value-initialised ({}), which names the first key.
    journal_key() = default;
    consteval journal_key(const char* name) : index_(index_in_list(name)) {}
    // Nullopt only when too many keys outside the list were read back.
    static std::optional<journal_key> named(std::string_view name);
    std::string_view name() const;
    bool operator==(const journal_key&) const = default;

private:
    explicit journal_key(std::uint16_t index) : index_(index) {}
    static consteval std::uint16_t index_in_list(std::string_view name) {
        for (std::size_t i = 0; i < journal_detail_keys.size(); ++i)
            if (journal_detail_keys[i] == name) return static_cast<std::uint16_t>(i);
        throw "a detail's key missing from journal_detail_keys";
    }
    std::uint16_t index_;
};

// One detail of an event, `key=value`, as text of its own; neither holds a
// space or an '='.
struct journal_detail {
    journal_detail(std::string_view k, std::int64_t v) : key(k), value(std::to_string(v)) {}
    journal_detail(std::string_view k, std::string_view v) : key(k), value(v) {}
    journal_detail(std::string_view k, const char* v) : key(k), value(v) {}
    std::string key;
    std::string value;
    bool operator==(const journal_detail&) const = default;
};

// One detail as the journal keeps it: a key and either a number or a name.
// A name is a view of text that lives as long as the program (a literal, a
// name of the game's tables), or, given as a std::string (which may go
// before the event does), is made lasting when a journal keeps the event;
// so an event copies as plain bytes.
class journal_detail_view {
public:
    // Holds nothing readable until given a detail; {} makes an empty name.
    journal_detail_view() = default;
    journal_detail_view(journal_key k, std::int64_t v) : key_(k), form_(form::number), length_(0), number_(v) {}
    journal_detail_view(journal_key k, std::string_view v)
        : key_(k), form_(form::name), length_(static_cast<std::uint32_t>(v.size())), text_(v.data()) {}
    journal_detail_view(journal_key k, const char* v) : journal_detail_view(k, std::string_view(v)) {}
    journal_detail_view(journal_key k, const std::string& v)
        : key_(k), form_(form::passing), length_(static_cast<std::uint32_t>(v.size())), text_(v.data()) {}

    journal_key key() const { return key_; }
    bool is_number() const { return form_ == form::number; }
    std::int64_t number() const { return is_number() ? number_ : 0; }
    std::string_view name() const { return is_number() ? std::string_view() : std::string_view(text_, length_); }
    // The value as saved: the number in decimal, or the name.
    std::string value() const { return is_number() ? std::to_string(number_) : std::string(name()); }
    void append_value_to(std::string& out) const;

    // The same detail with a name that outlives what it was given from.
    [[gnu::always_inline]] journal_detail_view lasting() const {
        if (form_ != form::passing) return *this;
        return {key_, lasting_name(name())};
    }

    operator journal_detail() const {
        return is_number() ? journal_detail(key_.name(), number_) : journal_detail(key_.name(), name());
    }
    // Equal when they read the same: 5 and "5" are one value.
    bool operator==(const journal_detail_view& other) const;

private:
    enum class form : std::uint8_t { name, number, passing };
    journal_key key_;
    form form_;
    std::uint32_t length_;  // a name's
    union {
        std::int64_t number_;
        const char* text_;
    };
};

// An event's details, in the order given; never more than `capacity`.
class journal_details {
public:
    static constexpr std::size_t capacity = 4;

    // Plain bytes, as the details are: value-initialise ({}) to start empty.
    journal_details() = default;
    journal_details(std::initializer_list<journal_detail_view> given) : journal_details(std::span(given)) {}
    // Keeps lasting copies; details past `capacity` are not kept.
    explicit journal_details(std::span<const journal_detail_view> given) { assign(given); }

    // Writes only the details given: what lies past them is never read.
    [[gnu::always_inline]] void assign(std::span<const journal_detail_view> given) {
        const std::size_t n = std::min(given.size(), capacity);
        for (std::size_t i = 0; i < n; ++i) items_[i] = given[i].lasting();
        size_ = static_cast<std::uint8_t>(n);
    }

    // The same, detail by detail: each is copied where its form is known.
    template <std::size_t N>
    [[gnu::always_inline]] void assign(const journal_detail_view (&given)[N]) {
        static_assert(N <= capacity, "an event keeps at most journal_details::capacity details");
        [&]<std::size_t... i>(std::index_sequence<i...>) {
            ((items_[i] = given[i].lasting()), ...);
        }
        (std::make_index_sequence<N>());
        size_ = static_cast<std::uint8_t>(N);
    }

    // False, keeping nothing, when the details are full.
    bool push_back(const journal_detail_view& d) {
        if (size_ == capacity) return false;
        items_[size_++] = d.lasting();
        return true;
    }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const journal_detail_view* begin() const { return items_.data(); }
    const journal_detail_view* end() const { return items_.data() + size_; }
    const journal_detail_view& operator[](std::size_t i) const { return items_[i]; }
    bool operator==(const journal_details& other) const;

private:
    std::array<journal_detail_view, capacity> items_;
    std::uint8_t size_;
};

// Something a step of the pass did, at the game minute it happened. Plain
// bytes, copied as one block into the journal, its saved rows' queue and the
// away report: make one with braces, `{minute, kind, {details...}}` or `{}`.
struct journal_event {
    std::int32_t minute;
    journal_kind kind;
    journal_details details;
    bool operator==(const journal_event&) const = default;

    const journal_detail_view* find(std::string_view key) const {
        for (const journal_detail_view& d : details)
            if (d.key().name() == key) return &d;
        return nullptr;
    }
    // The value of one detail, or empty.
    std::string detail(std::string_view key) const {
        const journal_detail_view* d = find(key);
        return d != nullptr ? d->value() : std::string();
    }
};

static_assert(std::is_trivial_v<journal_event>, "events are copied as blocks of bytes");

// The details as saved and printed: `key=value` pairs separated by spaces.
std::string details_text(const journal_event& event);

}  // namespace durnhollow
