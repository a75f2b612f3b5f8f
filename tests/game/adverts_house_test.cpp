/*
 * Tests the game's own adverts and rating prompt, first as bare services and then through the
 * panel drawn over the game's screens. The bare tests move time by hand with poll() and read the
 * callbacks back as text. The game tests run frames at 60 a second and look at widgets, the stored
 * prisms and the opened links. An advert becomes ready, starts, ends as finished, skipped or
 * failed, and is ready again only after a delay, so simulated time has to pass between one show
 * and the next.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/game_runtime.h"
#include "feedback/Toast.h"
#include "platform/fake/fake_platform.h"
#include "platform/fake/memory_persistence.h"
#include "platform/real/house_adverts.h"
#include "platform/real/house_review.h"
#include "state/newgame.h"
#include "state/screennames.h"
#include "widgets/house_panel.h"

namespace durnhollow {
namespace {

namespace fs = std::filesystem;
using platform::advert_result;
using platform::house_adverts;

// A pictures folder with every house advert's picture, as the build makes it.
struct picture_folder {
    picture_folder() {
        // The process id keeps test processes running side by side in separate folders. Within one
        // process the path is the same each time, so two of these alive at once would share files,
        // and the first destroyed would delete them for both.
        dir = fs::temp_directory_path() / ("durnhollow_house_adverts_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        for (const auto& advert : house_adverts::catalogue()) write(std::string(advert.picture));
    }
    ~picture_folder() { fs::remove_all(dir); }
    // Opening the stream truncates, so a picture already there is replaced. With `png` false the
    // name still ends in .png but the content is SVG text.
    void write(const std::string& name, bool png = true) {
        std::ofstream out(dir / (name + ".png"), std::ios::binary);
        // The eight bytes of the PNG signature and four dots make up the 12 given as the length.
        // No image data follows them.
        out << (png ? std::string("\x89PNG\r\n\x1a\n....", 12) : std::string("<svg/>"));
    }
    fs::path dir;
};

// Hears the service's callbacks, as text.
struct heard : platform::advert_listener {
    void on_ready(const std::string& p) override { lines.push_back("ready " + p); }
    void on_error(const std::string& m) override { lines.push_back("error " + m); }
    void on_started(const std::string& p) override { lines.push_back("started " + p); }
    void on_finished(const std::string& p, advert_result r) override {
        lines.push_back("finished " + p + " " + platform::to_string(r));
    }
    // Hands over the lines so far and leaves the list empty, so each check sees only what came
    // since the last one.
    std::vector<std::string> take() { return std::exchange(lines, {}); }
    std::vector<std::string> lines;
};

// The service alone, on a clock the test moves. `pictures` is declared before `ads` because
// members are built in that order and the service takes the folder's path. The listener is set
// before initialize() so that no callback goes unheard.
struct house_fixture {
    house_fixture() : ads(pictures.dir, log) {
        ads.set_listener(&listener);
        ads.initialize("durnhollow-desktop");
    }
    // Polls every tenth of a second up to `until`.
    void run_to(double until) {
        // The half step in the condition absorbs the rounding of repeated 0.1 additions. From 1.4
        // to 1.6 it polls at 1.5 and 1.6 and then stops, as 1.65 is past the end. `now` carries
        // over between calls, so a target already reached polls nothing.
        for (; now + 0.05 < until; now += 0.1) ads.poll(now + 0.1);
    }
    picture_folder pictures;
    platform::recording_log log;
    house_adverts ads;
    heard listener;
    double now = 0.0;
};

TEST(adverts_house, ready_a_little_after_initialising_and_again_after_each_advert) {
    house_fixture f;
    f.ads.poll(0.0);
    EXPECT_FALSE(f.ads.is_ready("rewardedVideo"));
    f.run_to(1.4);
    EXPECT_FALSE(f.ads.is_ready("rewardedVideo"));
    f.run_to(1.6);
    EXPECT_TRUE(f.ads.is_ready("rewardedVideo"));
    EXPECT_FALSE(f.ads.is_ready("banner"));
    EXPECT_EQ(f.listener.take(), std::vector<std::string>{"ready rewardedVideo"});
    f.ads.show("rewardedVideo");
    EXPECT_FALSE(f.ads.is_ready("rewardedVideo"));
    // Shown at 1.6 s, the advert starts at 1.7 and is due to end at 16.7, which 15.25 s of polling
    // passes.
    f.run_to(f.now + 15.25);  // it starts at the first poll after the show
    EXPECT_EQ(f.listener.take(),
              (std::vector<std::string>{"started rewardedVideo", "finished rewardedVideo finished"}));
    // The wait starts anew when an advert ends: after one second it is not over, after two it is.
    f.run_to(f.now + 1.0);
    EXPECT_FALSE(f.ads.is_ready("rewardedVideo"));
    f.run_to(f.now + 1.0);
    EXPECT_TRUE(f.ads.is_ready("rewardedVideo"));
}

TEST(adverts_house, an_advert_runs_15_seconds_and_may_be_skipped_from_its_fifth) {
    house_fixture f;
    f.run_to(2.0);
    f.listener.take();
    f.ads.show("rewardedVideo");
    // A single poll, at 2.1 s, starts the advert, so `now` is its exact start and the full 15 s
    // are left.
    f.run_to(2.1);
    const double started = f.now;
    ASSERT_TRUE(f.ads.showing());
    EXPECT_NEAR(f.ads.showing()->seconds_left, 15.0, 1e-9);
    // At 4.8 s skip() refuses and the advert runs on. Once `skip_in` has come down to 0, skip()
    // returns true and the advert is gone at once.
    f.run_to(started + 4.8);
    EXPECT_FALSE(f.ads.skip());
    EXPECT_GT(f.ads.showing()->skip_in, 0.0);
    f.run_to(started + 5.05);
    EXPECT_EQ(f.ads.showing()->skip_in, 0.0);
    EXPECT_TRUE(f.ads.skip());
    EXPECT_FALSE(f.ads.showing());
    // Polls again without moving the clock, so a callback held back until the next poll is in the
    // list before it is read.
    f.ads.poll(f.now);
    EXPECT_EQ(f.listener.take(), (std::vector<std::string>{"started rewardedVideo", "finished rewardedVideo skipped"}));
    // Watched through, the next one ends on its own.
    f.run_to(f.now + 2.0);
    f.listener.take();
    f.ads.show("rewardedVideo");
    // The start comes one poll after the show, so this stops about 14.7 s into the advert. The
    // further 0.4 s takes it to about 15.1 s, past its end.
    f.run_to(f.now + 14.8);
    EXPECT_TRUE(f.ads.showing());
    f.run_to(f.now + 0.4);
    EXPECT_FALSE(f.ads.showing());
    EXPECT_EQ(f.listener.take().back(), "finished rewardedVideo finished");
}

TEST(adverts_house, an_advert_whose_picture_cannot_be_loaded_fails_at_once) {
    house_fixture f;
    const auto& first = house_adverts::catalogue()[0];
    // The first two adverts are spoilt in different ways: one file holds no PNG, the other is
    // deleted. Adverts come up in catalogue order, so the two shows in the loop meet these and the
    // show after it reaches the third entry.
    f.pictures.write(std::string(first.picture), false);
    fs::remove(f.pictures.dir / (std::string(house_adverts::catalogue()[1].picture) + ".png"));
    f.run_to(2.0);
    f.listener.take();
    for (int i = 0; i < 2; ++i) {
        f.ads.show("rewardedVideo");
        EXPECT_FALSE(f.ads.showing());
        f.ads.poll(f.now);
        const auto lines = f.listener.take();
        // An ASSERT, because the two lines are indexed below. A failure reports the error first
        // and then a finish with `failed`, so a listener that waits only for the finish still
        // hears of it.
        ASSERT_EQ(lines.size(), 2u);
        // Searching backwards from position 0 can match only at the very start, so this checks the
        // prefix and leaves the rest of the message open.
        EXPECT_EQ(lines[0].rfind("error The advert's picture ", 0), 0u) << lines[0];
        EXPECT_EQ(lines[1], "finished rewardedVideo failed");
        f.run_to(f.now + 2.0);
        f.listener.take();
    }
    // The third picture is there.
    f.ads.show("rewardedVideo");
    EXPECT_TRUE(f.ads.showing());
    // Showing what is not ready fails the same way.
    f.ads.show("rewardedVideo");
    // The list was not emptied between the two shows, so it holds the first one's start ahead of
    // the second one's error and finish.
    f.ads.poll(f.now);
    EXPECT_EQ(f.listener.take(),
              (std::vector<std::string>{"started rewardedVideo", "error The advert \"rewardedVideo\" is not ready",
                                        "finished rewardedVideo failed"}));
}

// Each call returns a result that is filled in later: `done` says it is settled, `outcome` whether
// it succeeded. A poll settles the request; rate() or dismiss() settles the launch.
TEST(adverts_house, the_review_prompt_is_granted_then_answered_on_its_panel) {
    platform::recording_browser browser;
    platform::recording_log log;
    platform::house_review review(browser, "https://store.example.invalid/durnhollow", log);
    const auto requested = review.request_review_flow();
    EXPECT_FALSE(requested->done);
    review.poll();
    ASSERT_TRUE(requested->done);
    ASSERT_TRUE(requested->outcome);
    const auto rated = review.launch_review_flow(requested->flow);
    EXPECT_TRUE(review.prompt_open());
    EXPECT_FALSE(rated->done);
    review.rate();
    EXPECT_TRUE(rated->done);
    EXPECT_FALSE(review.prompt_open());
    EXPECT_EQ(browser.links(), std::vector<std::string>{"https://store.example.invalid/durnhollow"});

    // The flow granted above can be launched a second time. Putting the prompt off still counts as
    // a success, and the one link is the one from the rating.
    const auto dismissed = review.launch_review_flow(requested->flow);
    review.dismiss();
    EXPECT_TRUE(dismissed->done);
    EXPECT_TRUE(dismissed->outcome);
    EXPECT_EQ(browser.links().size(), 1u);

    // 99 is not the flow granted above, so the launch is settled at once as a failure, without a
    // poll.
    const auto never = review.launch_review_flow(platform::review_flow{99});
    EXPECT_TRUE(never->done);
    EXPECT_FALSE(never->outcome);
}

// The whole game on fakes but for the house adverts and review prompt, drawn
// over its screens by the panel.
struct house_game {
    // The order of the members matters: `ads` needs the folder and the log, `os` is built from
    // `ads` and `review`, and `runtime`, declared after them all, is destroyed before anything it
    // was given.
    house_game()
        : ads(pictures.dir, world.log),
          review(world.browser, world.settings.store_page_link, world.log),
          os{world.log,      world.http, world.audio, world.notifications, world.browser, world.random, world.clock,
             world.settings, ads,        review,      world.clipboard} {
        runtime = std::make_unique<game_runtime>(os, disk);
        EXPECT_TRUE(runtime->open());
        // Kept by the host instead of being added to one screen, so the panel carries over when
        // another screen opens.
        runtime->host().keep(house_panel::tag, std::make_unique<house_panel>(runtime->host(), ads, review));
    }
    // Turns faults gathered by the runtime into test failures, so each test on this fixture also
    // checks that there were none.
    ~house_game() {
        for (const auto& fault : runtime->take_faults()) ADD_FAILURE() << fault;
    }
    void run(double seconds) {
        // Time is the frame count over 60, not a running sum, so rounding does not build up over a
        // long run. 0.1 s is 6 frames and 15 s is 900.
        for (long i = 0; i < std::lround(seconds * 60.0); ++i) {
            ++frame;
            runtime->frame(static_cast<double>(frame) / 60.0);
        }
    }
    // Looks in the current screen only, so a widget has to be found again after a change of
    // screen.
    engine::widget* find(const std::string& name) { return runtime->host().current()->find(name); }
    // A city past its tutorial, its clock answering: the map opens uncovered.
    void past_the_tutorial() {
        statestore& store = runtime->store();
        // Runs before the flags are written, so that it cannot overwrite them. The stored times
        // and the answer over HTTP are all the same minute, which leaves no time to catch up on.
        set_up_new_game(store, world.random);
        store.setInt("firstboot", 1);
        store.setInt("firstbootwithinternet", 1);
        store.setInt("tutorialstep", 99);
        store.setInt("startepoch", minute);
        store.setInt("lastepochminutes", minute);
        store.setInt("epochminutes", minute);
        world.http.answer(200, std::to_string(minute));
    }
    static constexpr std::int32_t minute = 29'000'000;

    picture_folder pictures;
    platform::fake_platform world;
    house_adverts ads;
    platform::house_review review;
    platform::services os;
    platform::memory_persistence disk;
    std::unique_ptr<game_runtime> runtime;
    long frame = 0;
};

TEST(adverts_house, a_house_advert_watched_on_the_shop_pays_and_its_panel_goes) {
    house_game g;
    g.runtime->open_screen(std::string(screen_names::shop));
    // Long enough for the first advert to be ready, which takes more than 1.4 s.
    g.run(2.0);
    ASSERT_TRUE(g.find("advertbutton")->pressable());
    g.find("advertbutton")->press();
    g.run(0.1);
    engine::widget* panel = g.find("houseadvert");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->visible());
    engine::widget* skip = g.find("houseadvertskip");
    EXPECT_FALSE(skip->pressable());
    // A few frames have passed since the press, yet both texts show the full count: about 14.9 s
    // left still reads as 15.
    EXPECT_EQ(skip->text(), "Skip in 5");
    EXPECT_EQ(g.find("houseadvertcountdown")->text(), "Reward in 15 s");
    EXPECT_EQ(g.find("houseadvertpicture")->picture(), std::string(house_adverts::catalogue()[0].picture));
    // The screen below takes no press while the advert is up: the panel is on top.
    EXPECT_EQ(g.runtime->host().current()->widgets().back()->parent(), panel);
    // With the 0.1 s already run this makes 15.1 s, just past the end of the advert.
    g.run(15.0);
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(g.runtime->store().getInt("prism"), 5);
    ASSERT_NE(Toast::Instance(g.runtime->host()), nullptr);
    EXPECT_EQ(Toast::Instance(g.runtime->host())->text(), "5 Prisms have been added");
}

TEST(adverts_house, a_skipped_house_advert_pays_nothing_and_the_panel_follows_the_screen) {
    house_game g;
    g.runtime->open_screen(std::string(screen_names::shop));
    g.run(2.0);
    g.find("advertbutton")->press();
    g.run(1.0);
    // Another screen while it runs: the panel is drawn over that one.
    g.runtime->open_screen(std::string(screen_names::settings));
    // 1.0 s on the shop and 4.5 s here make 5.5 s, so the skip is open by now.
    g.run(4.5);
    engine::widget* skip = g.find("houseadvertskip");
    ASSERT_NE(skip, nullptr);
    ASSERT_TRUE(skip->pressable());
    EXPECT_EQ(skip->text(), "Skip");
    skip->press();
    g.run(0.1);
    EXPECT_FALSE(g.find("houseadvert")->visible());
    EXPECT_EQ(g.runtime->store().getInt("prism"), 0);
}

engine::vec2 centre_of(const engine::widget& w) {
    const engine::rect r = w.placed_frame();
    return {r.x + r.w / 2.0f, r.y + r.h / 2.0f};
}

TEST(adverts_house, an_advert_keeps_every_click_and_key_from_the_screen_under_it) {
    house_game g;
    g.past_the_tutorial();
    engine::host& host = g.runtime->host();
    const std::string tab = "economyforboot";
    g.runtime->open_screen(std::string(screen_names::main));
    g.run(0.5);
    // Shows that the tab can be reached at this point with no advert up. Without this, finding the
    // panel there later would prove little.
    ASSERT_EQ(host.current()->topmost_at(centre_of(*g.find(tab))), g.find(tab));
    g.runtime->open_screen(std::string(screen_names::shop));
    g.run(2.0);
    g.find("advertbutton")->press();
    g.run(0.1);
    // The map opens under it; keys pressed before its first frame find the
    // advert there already.
    g.runtime->open_screen(std::string(screen_names::main));
    // Only about half a second passes from the press to the last of these keys, so the skip is
    // still closed and Tab finds nothing to focus.
    for (const engine::key k : {engine::key::digit1, engine::key::tab, engine::key::enter, engine::key::f1}) {
        SCOPED_TRACE(std::string(engine::name_of(k)));
        host.press_key(k);
        g.run(0.1);
        ASSERT_EQ(host.current()->name(), screen_names::main);
        EXPECT_EQ(host.focused(), nullptr);
    }
    EXPECT_EQ(g.find("keyshelp"), nullptr);  // no panel opens over it either
    // A click where the tab lies reaches the advert.
    EXPECT_EQ(host.current()->topmost_at(centre_of(*g.find(tab))), g.find("houseadvert"));
    // Escape skips it once it may be skipped, and not before.
    host.press_key(engine::key::escape);
    g.run(0.1);
    EXPECT_TRUE(g.find("houseadvert")->visible());
    g.run(5.0);
    // With the skip open, the same key that focused nothing in the loop now lands on it.
    host.press_key(engine::key::tab);
    EXPECT_EQ(host.focused(), g.find("houseadvertskip"));
    host.press_key(engine::key::escape);
    g.run(0.1);
    EXPECT_FALSE(g.find("houseadvert")->visible());
    EXPECT_EQ(host.current()->name(), screen_names::main);
    EXPECT_EQ(g.runtime->store().getInt("prism"), 0);
    EXPECT_EQ(host.current()->topmost_at(centre_of(*g.find(tab))), g.find(tab));
}

TEST(adverts_house, escape_puts_the_rating_panel_off_and_the_screen_under_it_waits) {
    house_game g;
    g.runtime->open_screen(std::string(screen_names::settings));
    g.run(0.1);
    g.runtime->host().current()->call("rManager.RequestReviews", "");
    // Twelve frames, in which the request is granted and the prompt launched.
    g.run(0.2);
    engine::widget* back = g.find("backbutton");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(g.runtime->host().current()->topmost_at(centre_of(*back)), g.find("housereview"));
    g.runtime->host().press_key(engine::key::escape);
    g.run(0.1);
    EXPECT_FALSE(g.find("housereview")->visible());
    EXPECT_FALSE(g.review.prompt_open());
    // The one key press closes the panel and is not also taken as leaving the settings.
    EXPECT_EQ(g.runtime->host().current()->name(), screen_names::settings);
    EXPECT_TRUE(g.world.browser.links().empty());
}

TEST(adverts_house, the_rating_panel_opens_the_store_page_when_asked) {
    house_game g;
    g.runtime->open_screen(std::string(screen_names::settings));
    g.run(0.1);
    g.runtime->host().current()->call("rManager.RequestReviews", "");
    g.run(0.2);
    engine::widget* rate = g.find("housereviewrate");
    ASSERT_NE(rate, nullptr);
    ASSERT_TRUE(rate->pressable());
    rate->press();
    g.run(0.1);
    EXPECT_FALSE(g.find("housereview")->visible());
    EXPECT_EQ(g.world.browser.links(), std::vector<std::string>{g.world.settings.store_page_link});
    // Asked again, and put off.
    g.runtime->host().current()->call("rManager.RequestReviews", "");
    g.run(0.2);
    ASSERT_TRUE(g.find("housereview")->visible());
    g.find("housereviewlater")->press();
    g.run(0.1);
    EXPECT_FALSE(g.find("housereview")->visible());
    // Still the single link from the rating, as putting the prompt off adds none.
    EXPECT_EQ(g.world.browser.links().size(), 1u);
}

}  // namespace
}  // namespace durnhollow
