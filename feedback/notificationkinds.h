#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/notification_settings.h"

namespace durnhollow {

// What the player can switch off, one kind at a time. In the order of the
// settings file's switches (platform::notification_switch_keys).
enum class notification_kind { waves, expeditions, research, buildings, training, police, decrees };

struct notification_kind_row {
    notification_kind kind;
    std::string_view label;  // on the notifications screen
};

inline constexpr std::array<notification_kind_row, platform::notification_settings::kinds> notification_kinds = {{
    {notification_kind::waves, "Titan waves"},
    {notification_kind::expeditions, "Expeditions and reclaims"},
    {notification_kind::research, "Research"},
    {notification_kind::buildings, "Buildings"},
    {notification_kind::training, "Training"},
    {notification_kind::police, "Military police"},
    {notification_kind::decrees, "Decrees"},
}};

constexpr std::size_t index_of(notification_kind kind) {
    return static_cast<std::size_t>(kind);
}

// Every notification the game sends, by its title, and the kind it belongs
// to. A numbered title is the expedition's ordinal followed by the text.
struct notification_title {
    std::string_view title;
    notification_kind kind;
    bool numbered = false;
};

// clang-format off
inline constexpr auto notification_titles = std::to_array<notification_title>({
    {"Titan Wave incoming",                       notification_kind::waves},
    {"th expedition has completely perished",     notification_kind::expeditions, true},
    {"th expedition has returned",                notification_kind::expeditions, true},
    {"th expedition hunting formation attacked!", notification_kind::expeditions, true},
    {"Scouts found foodcrate!",                   notification_kind::expeditions},
    {"Scouts sighted a crate",                    notification_kind::expeditions},
    {"Scouts found crate!",                       notification_kind::expeditions},
    {"Scouts sighted an outpost",                 notification_kind::expeditions},
    {"Scouts found outpost!",                     notification_kind::expeditions},
    // The reclaim party is scouts sent out and back, as an expedition is.
    {"Wall reclaimed sucessfully",                notification_kind::expeditions},
    {"Wall reclaim failed",                       notification_kind::expeditions},
    {"Technology research completed",             notification_kind::research},
    {"Food Farms upgraded",                       notification_kind::buildings},
    {"Timber Camps upgraded",                     notification_kind::buildings},
    {"Steel Foundries upgraded",                  notification_kind::buildings},
    {"Training Completed",                        notification_kind::training},
    {"Military police has returned",              notification_kind::police},
});
// clang-format on

// The kind of a notification by its title; none for a title not listed.
std::optional<notification_kind> notification_kind_of(std::string_view title);

}  // namespace durnhollow
