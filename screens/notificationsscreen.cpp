/*
 * Lays out the notification settings as one table of rows, then attaches the handlers that work on
 * them. Each entry of notification_kinds yields a caption and a switch, and two further rows step
 * the ends of the quiet hours. A button carries just an action's name and an argument, so it is
 * tied to notificationcontrols by text alone.
 */
#include "screens/notificationsscreen.h"

#include <string>

#include "feedback/notificationcontrols.h"
#include "screens/layouttable.h"
#include "screens/palette.h"
#include "screens/toastpanel.h"
#include "ui/menubuttonhandler.h"

namespace durnhollow {

namespace {

constexpr engine::color label_text{1.0f, 0.92f, 0.78f, 1.0f};
constexpr engine::color note_text{0.85f, 0.85f, 0.80f, 1.0f};
constexpr float first_row = 130.0f;
constexpr float row_step = 92.0f;
// The quiet hours start 20 below the switches' last step, so each added kind moves them down by
// 92: four kinds would give 130 + 4 * 92 + 20 = 518.
constexpr float quiet_top = first_row + row_step * static_cast<float>(notification_kinds.size()) + 20.0f;

// clang-format off
layout_rows notification_rows() {
    layout_rows r;
    r.add(backdrop({0.09f, 0.10f, 0.08f, 1.0f}));
    r.add(button("backbutton", {20, 30, 160, 70}, "Back", open("settings"), look::menu(28)));
    r.add(label("title", {190, 30, 510, 70}, "Notifications", look::plain(44)));
    for (std::size_t i = 0; i < notification_kinds.size(); ++i) {
        const notification_kind_row& row = notification_kinds[i];
        const float y = first_row + row_step * static_cast<float>(i);
        // Names put together at run time go through own(), because a row keeps a view of its name
        // and not the string itself.
        r.add(label(r.own(notificationcontrols::label_name(row.kind)), {50, y, 440, 80}, row.label, look::plain(30).left().in(label_text)));
        r.add(button(r.own(notificationcontrols::switch_name(row.kind)), {510, y, 160, 80}, {},
                     {"notificationcontrols.toggle", r.own(std::string(notification_kind_name(row.kind)))}, look::menu(30)));
    }
    r.add(label("quiettitle", {50, quiet_top, 620, 64}, "Quiet hours (this computer's time)", look::plain(30).left().in(label_text)));
    // These views point at literals, which outlive the function, so the actions below take ends[i]
    // without own().
    const std::string_view ends[] = {"from", "to"};
    const std::string_view captions[] = {"From", "To"};
    for (std::size_t i = 0; i < 2; ++i) {
        const float y = quiet_top + 76.0f + 92.0f * static_cast<float>(i);
        const std::string end(ends[i]);
        r.add(label(r.own("quiet" + end + "label"), {50, y, 130, 80}, captions[i], look::plain(30).left().in(label_text)));
        r.add(button(r.own("quiet" + end + "earlier"), {190, y, 110, 80}, "\u2013", {"notificationcontrols.earlier", ends[i]}, look::menu(40)));
        r.add(label(r.own(notificationcontrols::time_name(end)), {310, y, 200, 80}, {}, look::plain(36)));
        r.add(button(r.own("quiet" + end + "later"), {520, y, 110, 80}, "+", {"notificationcontrols.later", ends[i]}, look::menu(40)));
    }
    // The "To" row starts at quiet_top + 168 and is 80 high, so it ends at 248 and leaves a gap of
    // 16 above this text.
    r.add(label("quietsummary", {50, quiet_top + 264.0f, 620, 90}, {}, look::text(22).left().in(note_text)));
    return r;
}
// clang-format on

}  // namespace

void build_notifications_screen(engine::screen& screen, game& g) {
    build_layout(screen, notification_rows());
    add_toast_panel(screen);
    screen.attach<menubuttonhandler>(g, screen);
    screen.attach<notificationcontrols>(g, screen);
}

}  // namespace durnhollow
