/*
 * Lets the player switch kinds of notification on or off and move the two ends of the quiet hours.
 * Presses arrive as named actions with a text argument, which is checked before anything changes.
 * Each action edits a copy of the rules and hands it to change(), which saves the choices and then
 * has show() write all the labels again from the current rules.
 */
#include "feedback/notificationcontrols.h"

#include <array>

#include "engine/handler_actions.h"
#include "feedback/Toast.h"

namespace durnhollow {

namespace {

constexpr std::array<engine::handler_action<notificationcontrols>, 3> actions = {{
    {"toggle", &notificationcontrols::toggle},
    {"earlier", &notificationcontrols::earlier},
    {"later", &notificationcontrols::later},
}};

constexpr std::string_view switch_prefix = "notify_";

std::optional<notification_kind> kind_named(std::string_view name) {
    for (const notification_kind_row& row : notification_kinds)
        if (notification_kind_name(row.kind) == name) return row.kind;
    return std::nullopt;
}

}  // namespace

std::string_view notification_kind_name(notification_kind kind) {
    // The name is the settings key with its prefix cut off by length, so each key must begin with
    // that prefix. A key "notify_x" would give "x", and the button's name "notifyx".
    return platform::notification_switch_keys[index_of(kind)].substr(switch_prefix.size());
}

std::string notificationcontrols::switch_name(notification_kind kind) {
    return "notify" + std::string(notification_kind_name(kind));
}

std::string notificationcontrols::label_name(notification_kind kind) {
    return switch_name(kind) + "label";
}

std::string notificationcontrols::time_name(std::string_view end) {
    return "quiet" + std::string(end) + "time";
}

notificationcontrols::notificationcontrols(game& g, engine::screen& screen) : g_(g), screen_(screen) {
    engine::register_actions<notificationcontrols>(screen, "notificationcontrols", *this, actions);
}

void notificationcontrols::start() {
    show();
}

void notificationcontrols::toggle(const std::string& kind) {
    const std::optional<notification_kind> k = kind_named(kind);
    // An argument that names no kind leaves the rules and the saved settings as they are.
    if (!k) return;
    notification_rules next = notification_rules::of(g_);
    next.set_sends(*k, !next.sends(*k));
    change(next);
}

void notificationcontrols::earlier(const std::string& end) {
    move(end, -step_minutes);
}

void notificationcontrols::later(const std::string& end) {
    move(end, step_minutes);
}

// A time between the steps (written by hand in the settings file) moves to
// the nearest step in the direction pressed.
void notificationcontrols::move(const std::string& end, std::int32_t minutes) {
    if (end != "from" && end != "to") return;
    notification_rules next = notification_rules::of(g_);
    const std::int32_t now = end == "from" ? next.quiet_from() : next.quiet_to();
    // With steps of 30, say, 70 moves later to 90 and earlier to 60, while 60 moves to 90 or 30.
    // Nothing wraps here: earlier from 0 passes -30 on to set_quiet_hours.
    const std::int32_t stepped = minutes > 0 ? (now / step_minutes + 1) * step_minutes
                                             : (now + step_minutes - 1) / step_minutes * step_minutes - step_minutes;
    // Both ends are set together, so the one not pressed is passed back unchanged.
    if (end == "from")
        next.set_quiet_hours(stepped, next.quiet_to());
    else
        next.set_quiet_hours(next.quiet_from(), stepped);
    change(next);
}

void notificationcontrols::change(const notification_rules& next) {
    // A failed save is logged and told to the player, but does not stop the labels from being
    // refreshed.
    if (const platform::result saved = g_.os.settings_store.save_notification_choices(next.written()); !saved) {
        g_.os.log.warning("The notification settings could not be saved: " + saved.error);
        toast(g_, "The notification settings could not be saved for next time: " + saved.error);
    }
    show();
}

void notificationcontrols::show() {
    // Read anew rather than taken from the edited copy, so the labels follow the rules the game
    // holds.
    const notification_rules& now = notification_rules::of(g_);
    for (const notification_kind_row& row : notification_kinds) {
        if (engine::widget* button = screen_.need(switch_name(row.kind)))
            button->set_text(now.sends(row.kind) ? "On" : "Off");
    }
    if (engine::widget* from = screen_.need(time_name("from"))) from->set_text(clock_text(now.quiet_from()));
    if (engine::widget* to = screen_.need(time_name("to"))) to->set_text(clock_text(now.quiet_to()));
    if (engine::widget* said = screen_.need("quietsummary"))
        said->set_text(now.has_quiet_hours()
                           ? "Quiet from " + clock_text(now.quiet_from()) + " to " + clock_text(now.quiet_to()) +
                                 ": what falls due then shows as one when they end."
                           : "No quiet hours: set the two ends apart to have some.");
}

}  // namespace durnhollow
