/*
 * Finds a title's kind by walking the title table in order and taking the first row that matches,
 * either exactly or, for a numbered row, as digits followed by the row's text.
 */
#include "feedback/notificationkinds.h"

namespace durnhollow {

namespace {

// "12th expedition has returned" is "th expedition has returned" numbered.
bool numbered_as(std::string_view title, std::string_view text) {
    if (!title.ends_with(text)) return false;
    std::string_view number = title.substr(0, title.size() - text.size());
    if (number.starts_with('-')) number.remove_prefix(1);
    // The bare text, or one with only a minus sign before it, does not match.
    if (number.empty()) return false;
    for (const char c : number)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

std::optional<notification_kind> notification_kind_of(std::string_view title) {
    for (const notification_title& row : notification_titles)
        if (row.numbered ? numbered_as(title, row.title) : title == row.title) return row.kind;
    return std::nullopt;
}

}  // namespace durnhollow
