/*
 * Tests how a screen starts its clock: the minute is fetched over HTTP, checked, stored under
 * epochminutes and then applied by the tick loop, which records it in lastepochminutes. Most tests
 * script the fake server's answer, open a screen, let frames or seconds run, and read the store,
 * the log and the loading widget. The answers include no connection, numbers out of range, and
 * bodies flagged as cut or too long. The last tests cover what the opening itself shows, the
 * puppeteer's options, and which screens carry a clock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "clock/puppeteer.h"
#include "screens/resourcebar.h"
#include "screens/toastpanel.h"
#include "tests/game/headless_game.h"
#include "tests/game/running_game.h"

namespace durnhollow {
namespace {

using ::testing::ElementsAre;

TEST(start_up, first_start_without_a_network_shows_loading_and_keeps_the_clock_absent) {
    testing::headless_game game;
    game.store().setString("lang", "eng");  // chosen, or the tutorial sends the player to choose
    game.open("SampleScene 1");
    game.run(3);
    EXPECT_TRUE(game.widget("loading").visible());
    // Asked with find(), because getInt would not tell an absent key from one that holds 0.
    EXPECT_FALSE(game.store().find("epochminutes").has_value());
    EXPECT_FALSE(game.store().find("firstbootwithinternet").has_value());
    EXPECT_EQ(game.widget("Date").text(), "0");
    const auto lines = game.log();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "minutes-since-unix-epoch.php: Error: Cannot connect to destination host"),
              lines.end());
}

TEST(start_up, the_opening_runs_its_steps_in_order) {
    testing::headless_game game;
    game.open("SampleScene 1");
    // No frame has run since the screen opened, so the log and the widgets show the work of the
    // opening alone.
    EXPECT_THAT(game.log(), ElementsAre("OnCoroutine: 0", "KROOK0"));
    EXPECT_EQ(game.widget("Date").text(), "loading...");
    EXPECT_EQ(game.widget("foodcounter").text(), "5000");
    EXPECT_EQ(game.widget("prismcounter").text(), "0");
    EXPECT_EQ(game.widget("manpowercounter").text(), "1000\nmanpower");
    EXPECT_EQ(game.widget("stabilitycounter").text(), "0%\nstability");
    EXPECT_EQ(game.widget("daycounter").text(), "Day 1");
    for (const char* hidden : {"arrow1", "arrow4", "notification", "titannorth", "westexplosion"}) {
        EXPECT_FALSE(game.widget(hidden).visible()) << hidden;
    }
    // One fetch from the opening, one from the tick loop's first pass.
    EXPECT_EQ(game.world.http.in_flight(), 2U);
}

TEST(start_up, a_successful_fetch_hides_loading_and_marks_the_first_boot_with_internet) {
    testing::headless_game game;
    game.store().setString("lang", "eng");
    game.online(29000000);
    game.open("SampleScene 1");
    // One frame is enough for the answer to arrive and be stored.
    game.frames(1);
    EXPECT_FALSE(game.widget("loading").visible());
    EXPECT_EQ(game.store().getInt("epochminutes"), 29000000);
    EXPECT_EQ(game.store().getInt("firstbootwithinternet"), 1);
    const auto lines = game.log();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "minutes-since-unix-epoch.php:\nReceived: 29000000"), lines.end());

    // The next opening does not show loading again, although the tutorial is not over.
    game.world.http.go_offline();
    game.restart();
    game.open("SampleScene 1");
    EXPECT_FALSE(game.widget("loading").visible());
}

// One scripted answer and what should become of it. minute is read only when stored is true, so
// the refused rows carry 0.
struct fetch_case {
    int status;
    const char* body;
    bool stored;
    std::int32_t minute;
};

class fetch_answers : public ::testing::TestWithParam<fetch_case> {};

TEST_P(fetch_answers, are_stored_only_when_the_body_is_a_plausible_minute_whatever_the_status) {
    const fetch_case c = GetParam();
    testing::headless_game game;
    game.store().setString("lang", "eng");
    // An older minute is in place beforehand, so a refused answer has something it could
    // overwrite, and keeping it can be checked.
    game.store().setInt("epochminutes", 28999000);
    game.world.http.answer(c.status, c.body);
    game.open("SampleScene 1");
    game.frames(1);
    EXPECT_EQ(game.store().getInt("epochminutes"), c.stored ? c.minute : 28999000);
    // loading is shown exactly when the answer was refused, even though a usable older minute is
    // still stored.
    EXPECT_EQ(game.widget("loading").visible(), !c.stored);
    EXPECT_EQ(game.store().getInt("firstbootwithinternet"), c.stored ? 1 : 0);
}

// The body decides, not the status: a number with status 500 is stored and a page of text is not.
// Spaces, a line end and a plus sign around the number are accepted. The edges are whole days of
// 1440 minutes since 1970: 18262 * 1440 = 26297280 is taken and 26297279 is not, while 84006 *
// 1440 = 120968640 is the first one too late.
INSTANTIATE_TEST_SUITE_P(
    start_up, fetch_answers,
    ::testing::Values(fetch_case{200, "29000000", true, 29000000}, fetch_case{500, "29000001\n", true, 29000001},
                      fetch_case{500, "<html>Internal Server Error</html>", false, 0}, fetch_case{200, "", false, 0},
                      fetch_case{404, "Not Found", false, 0}, fetch_case{200, " +29000002 ", true, 29000002},
                      // Numbers, but no minute of a game played today.
                      fetch_case{200, "2147483647", false, 0}, fetch_case{200, "5", false, 0},
                      fetch_case{200, "+5", false, 0}, fetch_case{200, "-5", false, 0},
                      fetch_case{200, "295", false, 0}, fetch_case{500, "5", false, 0}, fetch_case{302, "5", false, 0},
                      fetch_case{200, " -12 ", false, 0},
                      // The edges: 1 January 2020 is the first minute taken, 1 January 2200 the first refused.
                      fetch_case{200, "26297279", false, 0}, fetch_case{200, "26297280", true, 26297280},
                      fetch_case{200, "120968639", true, 120968639}, fetch_case{200, "120968640", false, 0}));

TEST(start_up, one_wild_answer_never_wrecks_a_game) {
    testing::headless_game game;
    game.store().setString("lang", "eng");
    game.online(29000000);
    game.open("SampleScene 1");
    game.run(2);
    ASSERT_EQ(game.store().getInt("startepoch"), 29000000);
    const std::int32_t food = game.store().getInt("food");
    // Empties the log, so that the counts below cover only the time of the wild answers.
    game.log();

    // The largest value an int32 can hold: it is readable as a number, so it has to be refused for
    // its range.
    game.world.http.answer(200, "2147483647");
    game.run(3);
    EXPECT_EQ(game.store().getInt("epochminutes"), 29000000);
    EXPECT_EQ(game.store().getInt("day"), 1);
    EXPECT_EQ(game.store().getInt("food"), food);
    EXPECT_TRUE(game.widget("loading").visible());
    // Logged once however often it comes; each answer is still written down.
    const auto lines = game.log();
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "minutes-since-unix-epoch.php: Error: the answer is not a minute between 2020 and 2200"),
              1);
    // The tick loop fetches about once a second, so three seconds bring at least three answers.
    EXPECT_GE(std::count(lines.begin(), lines.end(), "minutes-since-unix-epoch.php:\nReceived: 2147483647"), 3);

    // The honest server is back: the clock goes on from where it was.
    game.online(29000002);
    game.run(2);
    // Both keys move to 29000002: the minute was stored and the tick then caught up with it.
    EXPECT_EQ(game.store().getInt("epochminutes"), 29000002);
    EXPECT_EQ(game.store().getInt("lastepochminutes"), 29000002);
    EXPECT_FALSE(game.widget("loading").visible());
}

TEST(start_up, a_small_answer_on_a_first_start_is_not_where_the_clock_starts) {
    testing::headless_game game;
    game.store().setString("lang", "eng");
    // There is no earlier minute to compare with on a first start, so the 5 has to be refused by
    // itself. Were it taken as the start, the next answer would lie 28999995 minutes later.
    game.world.http.answer(500, "5");
    game.open("SampleScene 1");
    game.run(2);
    EXPECT_FALSE(game.store().find("epochminutes").has_value());
    EXPECT_EQ(game.store().getInt("firstbootwithinternet"), 0);
    game.online(29000000);
    game.run(2);
    // The start is set by the first answer that is accepted, not by the first that arrives.
    EXPECT_EQ(game.store().getInt("startepoch"), 29000000);
    EXPECT_EQ(game.store().getInt("lastepochminutes"), 29000000);
    EXPECT_EQ(game.store().getInt("day"), 1);
}

TEST(start_up, a_body_cut_or_longer_than_it_said_is_not_a_minute) {
    // The real client says when a body ran over its cap or off its length;
    // the part that arrived must not count.
    class cut_http final : public platform::http_client {
    public:
        // Ids count up from 1, so last is both the newest id and the number of requests made.
        platform::request_id start_get(const std::string&) override { return ++last; }
        // Answers each request once, in the order they were made: with last at 2 and done at 0, it
        // hands back ids 1 and 2 and leaves done at 2.
        void poll(std::vector<platform::http_response>& finished) override {
            for (; done < last; ++done) {
                platform::http_response r;
                r.id = done + 1;
                // Everything but the two flags describes a good answer with a plausible minute, so
                // a refusal can only be due to the flag that is set.
                r.received = true;
                r.status = 200;
                r.body = "29000000";
                r.body_over_cap = over_cap;
                // Exactly one of the two flags is set in each run, so each is shown to be enough
                // alone.
                r.body_off_length = !over_cap;
                finished.push_back(r);
            }
        }
        void cancel(platform::request_id) override {}
        platform::request_id last = 0, done = 0;
        bool over_cap = false;
    };
    for (const bool over_cap : {true, false}) {
        SCOPED_TRACE(over_cap ? "over the cap" : "off its length");
        cut_http http;
        http.over_cap = over_cap;
        platform::fake_platform world;
        // The services are put together by hand, so that cut_http takes the place of the fake
        // client while the rest still comes from world. All of them are declared before the
        // runtime that uses them.
        platform::services os{world.log,     http,         world.audio, world.notifications,
                              world.browser, world.random, world.clock, world.settings};
        platform::memory_persistence disk;
        game_runtime runtime(os, disk);
        ASSERT_TRUE(runtime.open());
        runtime.open_screen("SampleScene 1");
        // The opening has already made a request and cut_http answers at the first poll, so one
        // frame is enough to see what becomes of the body.
        runtime.frame(1.0 / 60);
        EXPECT_EQ(runtime.store().getInt("epochminutes"), 0);
        EXPECT_EQ(runtime.store().getInt("firstbootwithinternet"), 0);
    }
}

TEST(start_up, a_network_failure_after_success_keeps_the_minute_and_shows_loading) {
    testing::headless_game game;
    game.store().setString("lang", "eng");
    game.online(29000000);
    game.open("SampleScene 1");
    game.run(1.5);
    game.world.http.go_offline();
    game.run(1);
    EXPECT_EQ(game.store().getInt("epochminutes"), 29000000);
    // loading follows the latest fetch, while the stored minute stays at the last good one.
    EXPECT_TRUE(game.widget("loading").visible());
    game.online(29000003);
    game.run(1);
    EXPECT_FALSE(game.widget("loading").visible());
}

TEST(start_up, after_the_tutorial_loading_starts_hidden_and_the_boot_is_normal) {
    testing::headless_game game;
    game.store().setInt("day", 1);  // a game in progress
    game.store().setInt("firstboot", 1);
    game.store().setInt("tutorialstep", 12);
    game.open("SampleScene 1");
    EXPECT_FALSE(game.widget("loading").visible());
    // "normal boot" is logged here and not on a first start, and the number after KROOK is the
    // stored tutorialstep, 12 here and 0 there.
    EXPECT_THAT(game.log(), ElementsAre("normal boot", "OnCoroutine: 0", "KROOK12"));
}

TEST(start_up, the_winter_map_shows_from_the_first_frame) {
    testing::headless_game game;
    game.store().setInt("christmasmap2020", 1);
    // No frame is run after this, so the pictures must be set by the opening itself.
    game.open("SampleScene 1");
    EXPECT_EQ(game.widget("mapskin").picture(), "christmasmap2020");
    EXPECT_EQ(game.widget("mapskinbottom").picture(), "christmasmap2020bottom");
}

TEST(start_up, each_screen_layout_tells_its_puppeteer_what_differs) {
    testing::headless_game game;
    auto& g = game.runtime->context();
    // Each layout tells its puppeteer what differs on its screen.
    const std::pair<const char*, puppeteer_options> layouts[] = {
        {"Decisions", {.steps_tutorial_back = true}},
        {"decisions", {}},
        {"Economy", {.hides_first_pointer = true}},
    };
    for (const auto& [name, options] : layouts) {
        // The three screens get the same widgets, so what differs between them comes from the
        // options alone. options is copied into the function, which is called later, when the
        // screen opens and the loop has moved on.
        game.runtime->host().register_screen(name, [&g, options = options](engine::screen& s) {
            add_resource_bar(s);
            s.add("arrow1", engine::widget_kind::sprite, {0, 0, 10, 10});
            add_toast_panel(s);
            s.attach<puppeteer>(g, s, options);
        });
    }
    game.store().setInt("day", 1);
    game.store().setInt("tutorialstep", 5);
    // Three openings bring the step from 5 down to 2. "decisions", a screen of its own that
    // differs in name only by its first letter, has no options and must leave the 2 alone.
    for (int i = 0; i < 3; ++i) game.open("Decisions");
    EXPECT_EQ(game.store().getInt("tutorialstep"), 2);
    game.open("decisions");
    EXPECT_EQ(game.store().getInt("tutorialstep"), 2);
    game.open("Economy");
    EXPECT_FALSE(game.widget("arrow1").visible());
}

TEST(start_up, leaving_a_screen_ends_its_tick_loop_and_fetches) {
    testing::headless_game game;
    game.store().setString("lang", "eng");
    game.online(29000000);
    game.open("SampleScene 1");
    game.run(2);
    // The same screen is opened again, so a loop left over from the first opening would log beside
    // the new one and double the count.
    game.open("SampleScene 1");
    // Half a second puts the counted window between two passes of the loop, so that the one second
    // after it holds exactly one.
    game.run(0.5);
    game.log();
    game.run(1);
    // One loop only: one "OnCoroutine" line a second.
    const auto lines = game.log();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("OnCoroutine", 0) == 0; }),
        1);
}

// Every screen on which the player acts carries the clock: it fetches the
// minute, runs the tick and writes the frame's line; the rest carry none.
TEST(start_up, the_screens_that_carry_the_clock_fetch_tick_and_write_the_frame_line) {
    const std::pair<const char*, bool> screens[] = {
        {"SampleScene 1", true}, {"Economy", true},     {"army", true},          {"politics", true},
        {"technology", true},    {"expeditions", true}, {"police", true},        {"decisions", true},
        {"shop", false},         {"settings", false},   {"Achievements", false},
    };
    for (const auto& [name, clocked] : screens) {
        SCOPED_TRACE(name);
        // Starts on a screen without a clock, so the stored minute is still start when the screen
        // under test opens.
        testing::running_game t({.screen = "settings"});
        t.game.log();
        t.open(name);
        // Emptied after the opening, which runs a frame of its own, so only the 120 frames below
        // are counted. The entries are taken from the log itself because their level is compared
        // too.
        t.game.world.log.take();
        t.game.online(testing::running_game::start + 60);
        t.game.frames(120);
        const auto lines = t.game.world.log.take();
        const auto frame_lines = std::count_if(lines.begin(), lines.end(), [](const auto& l) {
            return l.text == "kek3" && l.level == platform::log_level::debug;
        });
        EXPECT_EQ(frame_lines, clocked ? 120 : 0);
        // The hour passed while the screen was open was fetched and applied.
        EXPECT_EQ(t.store().getInt("epochminutes"),
                  clocked ? testing::running_game::start + 60 : testing::running_game::start);
        // epochminutes shows that the new minute, 29000060, was fetched, and lastepochminutes that
        // the tick applied it. On a screen without a clock both stay at 29000000.
        EXPECT_EQ(t.store().getInt("lastepochminutes"),
                  clocked ? testing::running_game::start + 60 : testing::running_game::start);
    }
}

}  // namespace
}  // namespace durnhollow
