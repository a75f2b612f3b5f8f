/*
 * Checks how the game's notifications are sorted into kinds, switched off by kind and held back
 * during quiet hours, from the rules that decide this to the screen that edits them. Tests save
 * their choices in the world's settings store, send through sendnotification or a button press,
 * then read back what was sent. Direct sends are followed by a commit before the list is read. The
 * quiet hours test carries the result on into the desktop notifier, where held notices are joined
 * into one. The last two tests cover unusable saved values and the player's own presses.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "army/expeditiontable.h"
#include "defence/defencetable.h"
#include "economy/upgradetable.h"
#include "feedback/localnotification.h"
#include "feedback/notificationcontrols.h"
#include "feedback/notificationkinds.h"
#include "feedback/notificationrules.h"
#include "feedback/notificationtexts.h"
#include "platform/fake/recording_log.h"
#include "platform/real/desktop_notifications.h"
#include "state/screennames.h"
#include "tests/game/army_game.h"
#include "tests/game/economy_game.h"
#include "tests/game/technology_game.h"

namespace durnhollow {
namespace {

using ::testing::HasSubstr;

// Keeps the order of sending and any duplicates, so comparing against a whole list also catches a
// notice sent twice or out of turn.
std::vector<std::string> titles_of(const testing::running_game& g) {
    std::vector<std::string> titles;
    for (const auto& sent : g.notifications()) titles.push_back(sent.notification.title);
    return titles;
}

// The ASSERT needs a void function and leaves only this helper when it fails; the calling test
// would carry on with the rules unsaved. No restart is needed afterwards: the next send already
// follows the saved choices.
void choose(testing::running_game& g, const notification_rules& rules) {
    ASSERT_TRUE(g.game.world.settings_store.save_notification_choices(rules.written()));
}

// Every notification a press or the tick can send belongs to one kind: the
// modules' own tables of titles, and the handlers that spell theirs out.
TEST(notification_kinds, every_notification_the_game_sends_has_one_kind) {
    struct expected {
        std::string title;
        notification_kind kind;
    };
    std::vector<expected> titles = {{std::string(wave_title), notification_kind::waves}};
    for (const upgrade_building& b : upgrade_buildings)
        titles.push_back({std::string(b.finished), notification_kind::buildings});
    for (const expedition_texts& t : expedition_outcomes) {
        // One digit and two digits, so a numbered title is recognised whatever the length of its
        // number. A title without a number ignores the ordinal and is simply checked twice.
        for (const std::string ordinal : {"1", "12"})
            titles.push_back(
                {(t.numbered_title ? ordinal : std::string()) + std::string(t.title), notification_kind::expeditions});
    }
    for (const expected& e : titles) {
        SCOPED_TRACE(e.title);
        EXPECT_EQ(notification_kind_of(e.title), e.kind);
    }
    EXPECT_EQ(notification_kind_of("th expedition has returned"), std::nullopt);  // a number or nothing
    // Digits at both ends are not enough: a letter inside the number means the title belongs to no
    // kind.
    EXPECT_EQ(notification_kind_of("1x2th expedition has returned"), std::nullopt);

    // The handlers whose titles are their own: each press sends one.
    {
        testing::economy_game a{std::string(screen_names::army)};
        // Far more than the three orders need, so that no press is turned down for its cost.
        for (const std::string_view r : {"food", "wood", "steel", "manpower"}) a.store().setInt(r, 100000);
        for (const char* button : {"trainmilitarypolice", "trainscoutinglegion", "trainstationaryguard"})
            a.press(button);
        EXPECT_THAT(titles_of(a), ::testing::Each(std::string("Training Completed")));
        // Each() also holds for an empty list, so the count is what proves that all three presses
        // sent something.
        EXPECT_EQ(a.notifications().size(), 3U);
        for (const auto& s : a.notifications())
            EXPECT_EQ(notification_kind_of(s.notification.title), notification_kind::training);
    }
    {
        testing::army_game a("police");
        a.store().setInt("militarypolice", 3000);
        a.choose("m_Dropdown", "North");
        a.type("policeamountbox", "1000");
        a.press("sendpolice");
        ASSERT_EQ(a.notifications().size(), 1U);
        EXPECT_EQ(notification_kind_of(a.notifications()[0].notification.title), notification_kind::police);
    }
    {
        testing::technology_game t;
        t.store().setInt("steel", 10000);
        t.research("gascylinders");
        t.game.runtime->commit();
        ASSERT_EQ(t.notifications().size(), 1U);
        EXPECT_EQ(notification_kind_of(t.notifications()[0].notification.title), notification_kind::research);
    }
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "a reclaim won" : "a reclaim lost");
        testing::army_game a("politics");
        a.store().setString("wall", "middle");
        a.store().setInt("scoutinglegion", 6000);
        a.game.frames(1);
        // 20 gives the won reclaim and 21 the lost one, the two sides of the limit. The win is
        // given a second value to draw, the loss is not. Both outcomes must send one notice of the
        // same kind.
        a.draws({won ? 20 : 21});
        if (won) a.draws({10});
        a.type("reclaimscoutinglegionamount", "1000");
        a.press("wallreclaim");
        ASSERT_EQ(a.notifications().size(), 1U);
        EXPECT_EQ(notification_kind_of(a.notifications()[0].notification.title), notification_kind::expeditions);
    }
}

// One representative of each kind the game sends: switched off, it is not
// sent; the other kinds still are.
TEST(notification_kinds, a_kind_switched_off_is_not_sent_and_the_others_are) {
    struct row {
        notification_kind kind;
        const char* title;
    };
    const row rows[] = {
        {notification_kind::waves, "Titan Wave incoming"},
        {notification_kind::expeditions, "3th expedition has returned"},
        {notification_kind::research, "Technology research completed"},
        {notification_kind::buildings, "Food Farms upgraded"},
        {notification_kind::training, "Training Completed"},
        {notification_kind::police, "Military police has returned"},
    };
    // Six kinds, each tried on and off, make twelve new games, so nothing sent in one case is
    // counted in another. The pass with the switch on shows that all six titles do get through, so
    // a title absent from the other pass was stopped by its switch.
    for (const row& off : rows) {
        for (const bool on : {true, false}) {
            SCOPED_TRACE(std::string(off.title) + (on ? " on" : " off"));
            testing::economy_game g;
            notification_rules rules;
            rules.set_sends(off.kind, on);
            choose(g, rules);
            for (const row& r : rows) sendnotification(g.game.runtime->context(), r.title, "text", 60);
            g.game.runtime->commit();
            std::vector<std::string> expected;
            // With waves off, for example, the other five titles are expected, still in the order
            // of rows.
            for (const row& r : rows)
                if (on || r.kind != off.kind) expected.push_back(r.title);
            EXPECT_EQ(titles_of(g), expected);
        }
    }
    // A title of no kind (none the game sends) is never held back by a switch.
    testing::economy_game g;
    notification_rules all_off;
    for (const notification_kind_row& k : notification_kinds) all_off.set_sends(k.kind, false);
    choose(g, all_off);
    sendnotification(g.game.runtime->context(), "Something new", "text", 5);
    g.game.runtime->commit();
    EXPECT_EQ(titles_of(g), std::vector<std::string>{"Something new"});
}

// An evening in a zone an hour east of UTC, quiet from 22:00 to 07:00: what
// falls due in the night waits for 07:00 and then shows as one, in the
// player's language; what falls due before 22:00 keeps its time and text.
TEST(notification_quiet_hours, the_night_is_held_and_shown_as_one_when_it_ends) {
    testing::economy_game g;
    g.game.world.clock.set_utc_offset_minutes(60);
    g.store().setString("lang", "fr");
    notification_rules rules;
    rules.set_quiet_hours(22 * 60, 7 * 60);
    choose(g, rules);
    // To 21:30:00 local.
    const std::int64_t local = g.game.world.clock.unix_seconds() + 3600;
    const std::int64_t wanted = 21 * 3600 + 30 * 60;
    // Moves the clock forward to the next 21:30 local. The remainder can be negative in C++, so a
    // day is added and the remainder taken again: at 23:00 local, 77400 - 82800 is -5400, which
    // becomes 81000 seconds, or 22.5 hours ahead. At 20:00 it is plainly 5400.
    g.game.world.clock.advance(static_cast<double>(((wanted - local % 86400) % 86400 + 86400) % 86400));
    // Read again after the advance, since the fire times below are counted from here.
    const std::int64_t now = g.game.world.clock.unix_seconds();
    // From 21:30 to 07:00 is nine and a half hours, 34200 seconds.
    const std::int64_t seven = now + (9 * 60 + 30) * 60;

    game& c = g.game.runtime->context();
    sendnotification(c, "Training Completed", "Military Police trained", 20);         // 21:50
    sendnotification(c, "Technology research completed", "Gas cylinders", 60);        // 22:30
    sendnotification(c, "Titan Wave incoming", "Scouting towers...", 330);            // 03:00
    // The end of the quiet hours is not part of them: 570 minutes lands exactly on 07:00, so this
    // one is sent under its own title rather than as a summary.
    sendnotification(c, "Food Farms upgraded", "Buildings have been upgraded", 570);  // 07:00
    g.game.runtime->commit();

    const auto& sent = g.notifications();
    ASSERT_EQ(sent.size(), 4U);
    EXPECT_EQ(sent[0].notification.title, "Training Completed");
    EXPECT_EQ(sent[0].notification.fire_time, now + 20 * 60);
    EXPECT_EQ(sent[0].notification.channel_id, "channel_id");
    EXPECT_EQ(sent[3].notification.title, "Food Farms upgraded");
    EXPECT_EQ(sent[3].notification.fire_time, seven);
    // The game still sends each held notice separately. The two share a title, a fire time and a
    // channel, and differ in their text, which names what was held.
    for (std::size_t i : {1U, 2U}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sent[i].notification.title, quiet_summary_title("fr"));
        EXPECT_EQ(sent[i].notification.fire_time, seven);
        EXPECT_EQ(sent[i].notification.channel_id, platform::held_channel_id);
    }
    EXPECT_THAT(sent[1].notification.text, HasSubstr("Technology research completed"));
    EXPECT_THAT(sent[2].notification.text, HasSubstr("Titan Wave incoming"));

    // Handed to the desktop's notifier, the night comes as one at 07:00.
    platform::recording_log log;
    // Declared before the notifier, so it outlives the callback that writes to it.
    std::vector<std::pair<std::string, std::string>> shown;
    platform::desktop_notifications desktop(nullptr, log, "Durnhollow",
                                            [&shown](const std::string& title, const std::string& text,
                                                     const std::string&, platform::desktop_notifications::urgency) {
                                                shown.emplace_back(title, text);
                                                return platform::result::success();
                                            });
    for (const auto& s : sent) desktop.schedule(s.notification);
    desktop.poll(now + 20 * 60);
    // One second before the end of the quiet hours nothing more may appear, so the count below is
    // still one.
    desktop.poll(seven - 1);
    // The list of shown notices is read only once settle has reported success, here and after the
    // next poll.
    ASSERT_TRUE(desktop.settle());
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].first, "Training Completed");
    desktop.poll(seven);
    ASSERT_TRUE(desktop.settle());
    // Four notices were handed over but three are shown: the two held ones have become one, which
    // comes after the ordinary notice due at the same moment.
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(shown[1].first, "Food Farms upgraded");
    EXPECT_EQ(shown[2].first, quiet_summary_title("fr"));
    // The joined text keeps the order in which the two were scheduled, one to a line.
    EXPECT_EQ(shown[2].second, sent[1].notification.text + "\n" + sent[2].notification.text);
}

// A settings file written by hand with values the game cannot use: each is
// one warning at start, and the game sends as if they were not there.
TEST(notification_rules_in_game, a_bad_value_falls_back_with_one_warning) {
    testing::economy_game g;
    platform::notification_settings bad;
    bad.switches[index_of(notification_kind::training)] = "never";
    // The start is a good time on its own, but with an end that cannot be read there are no quiet
    // hours at all.
    bad.quiet_from = "22:00";
    bad.quiet_to = "dawn";
    // Stored directly rather than through notification_rules, so that the unusable words reach the
    // file as they are.
    ASSERT_TRUE(g.game.world.settings_store.save_notification_choices(bad));
    g.game.restart();
    g.game.frames(1);
    // Three sends after the start, so that a warning repeated on each send would raise the counts
    // below above one.
    for (int i = 0; i < 3; ++i) sendnotification(g.game.runtime->context(), "Training Completed", "text", 60 * 23);
    g.game.runtime->commit();
    const std::vector<std::string> log = g.game.log();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.find("notify_training") != std::string::npos; }),
              1);
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.find("quiet_hours_to") != std::string::npos; }),
              1);
    // All three are sent, so the unreadable switch counts as on, and the ordinary channel shows
    // that none was held.
    ASSERT_EQ(g.notifications().size(), 3U);
    EXPECT_EQ(g.notifications()[0].notification.channel_id, "channel_id");
}

// The screen as the player uses it: reached from the settings, each switch
// flips and is saved, the times move by half hours across midnight, and a
// save that fails says so while the change holds.
TEST(notifications_screen, switches_and_quiet_hours_are_set_by_presses_and_saved) {
    testing::economy_game g{std::string(screen_names::settings)};
    g.press("notificationsbutton");
    g.game.frames(1);
    ASSERT_EQ(g.game.screen().name(), screen_names::notifications);
    // A reference, not a copy, so the saves made by later presses show up in it.
    const auto& saved = g.game.world.settings_store.saved_choices();

    for (const notification_kind_row& row : notification_kinds) {
        SCOPED_TRACE(row.label);
        const std::string button = notificationcontrols::switch_name(row.kind);
        EXPECT_EQ(g.text(button), "On");
        g.press(button);
        EXPECT_EQ(g.text(button), "Off");
        // back() on an empty vector is undefined, so the test must stop here if the press saved
        // nothing.
        ASSERT_FALSE(saved.empty());
        EXPECT_EQ(saved.back().switches[index_of(row.kind)], "off");
        EXPECT_FALSE(notification_rules::of(g.game.runtime->context()).sends(row.kind));
        g.press(button);
        EXPECT_EQ(g.text(button), "On");
    }
    // Two presses for each kind and one save for each press; opening the screen saves nothing by
    // itself.
    EXPECT_EQ(saved.size(), 2 * notification_kinds.size());

    EXPECT_EQ(g.text("quietfromtime"), "00:00");
    EXPECT_THAT(g.text("quietsummary"), HasSubstr("No quiet hours"));
    // Both times start at 00:00, and equal times mean no quiet hours. Four steps back are 120
    // minutes, past midnight to 22:00; fourteen steps forward are 420 minutes, to 07:00.
    for (int i = 0; i < 4; ++i) g.press("quietfromearlier");
    for (int i = 0; i < 14; ++i) g.press("quiettolater");
    EXPECT_EQ(g.text("quietfromtime"), "22:00");
    EXPECT_EQ(g.text("quiettotime"), "07:00");
    EXPECT_EQ(saved.back().quiet_from, "22:00");
    EXPECT_EQ(saved.back().quiet_to, "07:00");
    EXPECT_THAT(g.text("quietsummary"), HasSubstr("22:00 to 07:00"));

    // A time written by hand between the steps goes to the step in the direction pressed.
    platform::notification_settings by_hand = saved.back();
    by_hand.quiet_from = "22:10";
    by_hand.quiet_to = "07:10";
    ASSERT_TRUE(g.game.world.settings_store.save_notification_choices(by_hand));
    // Earlier from 22:10 gives 22:00, not 21:40, and later from 07:10 gives 07:30, not 07:40: the
    // first press only reaches the nearest half hour on that side.
    g.press("quietfromearlier");
    g.press("quiettolater");
    EXPECT_EQ(saved.back().quiet_from, "22:00");
    EXPECT_EQ(saved.back().quiet_to, "07:30");

    // From here on saving fails, yet the button, the rules in force and the toast must all answer
    // the press.
    g.game.world.settings_store.fail_saves("the disk is full");
    g.press("notifywaves");
    EXPECT_EQ(g.text("notifywaves"), "Off");
    EXPECT_FALSE(notification_rules::of(g.game.runtime->context()).sends(notification_kind::waves));
    EXPECT_THAT(g.toast_text(), HasSubstr("the disk is full"));

    g.press("backbutton");
    g.game.frames(1);
    EXPECT_EQ(g.game.screen().name(), screen_names::settings);
}

}  // namespace
}  // namespace durnhollow
