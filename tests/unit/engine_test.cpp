/*
 * Tests the engine without a real network or clock: requests go to a scripted HTTP double, log
 * lines to a recorder, and time moves only when a test passes it in. Many tests go through the
 * host, where a screen is registered, its load is asked for and then applied, and frames are
 * stepped by hand. Others drive a scheduler and a screen directly, to check timers, component
 * steps, tweens and slides one call at a time. Results are read back from event lists, counters,
 * widget state and logged warnings. Applying a load is a separate call, so a test that steps
 * frames without it stays on the old screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/host.h"
#include "engine/shown_text.h"
#include "platform/fake/recording_log.h"
#include "platform/fake/scripted_http.h"
#include "widgets/battle_pulse.h"

namespace engine {
namespace {

// The host is built from references to the HTTP double and the log, so both are declared before it
// and outlive it. The event list is declared after the host and is destroyed first, so nothing may
// write to it while the host is being torn down.
struct engine_fixture {
    platform::scripted_http http;
    platform::recording_log log;
    host h{http, log};
    std::vector<std::string> events;
    // Counts on across calls to frames, so a second call carries on from where the first one
    // stopped.
    long frame = 0;

    void frames(long n) {
        // Each time is divided afresh from the counter instead of summed, so frame 60 is exactly
        // 1.0 and a wait of one second is due on it, not one frame late through rounding.
        for (long i = 0; i < n; ++i) h.frame(static_cast<double>(++frame) / 60.0);
    }
};

// Both references are kept in the coroutine as references, so the list and the host must live for
// as long as the sequence can still be resumed. With times = 3 it leaves four entries: three
// ticks, then "done" a second after the last tick.
sequence ticker(std::vector<std::string>& events, const host& h, int times) {
    for (int i = 0; i < times; ++i) {
        events.push_back("tick at " + std::to_string(h.now()));
        co_await wait_seconds{1.0};
    }
    events.push_back("done");
}

TEST(sequences, run_at_once_up_to_the_first_wait_and_resume_on_their_deadlines) {
    engine_fixture f;
    f.h.register_screen("a", [&](screen& s) { s.start(ticker(f.events, f.h, 3)); });
    f.h.load_screen("a");
    f.h.apply_pending_load();
    // No frame has run yet: the first tick was written while the screen was being built.
    ASSERT_EQ(f.events.size(), 1U);
    // Frame 59 is at 59/60 of a second, just short of the deadline; the next one reaches it.
    f.frames(59);
    EXPECT_EQ(f.events.size(), 1U);
    f.frames(1);
    EXPECT_EQ(f.events.size(), 2U);
    f.frames(600);
    EXPECT_EQ(f.events.back(), "done");
    EXPECT_EQ(f.events.size(), 4U);
}

TEST(sequences, waits_count_from_their_own_deadline_so_odd_frames_do_not_drift) {
    platform::scripted_http http;
    scheduler timeline(http);
    screen s("drift", timeline);
    int passes = 0;
    // The captures live in the lambda object and not in the coroutine, so the lambda needs a name
    // that outlasts every resume.
    auto loop = [&]() -> sequence {
        for (;;) {
            ++passes;
            co_await wait_seconds{1.0};
        }
    };
    s.start(loop());
    // Frames of 0.3 s: a wait measured from the resuming frame would slip 0.2 s a second.
    for (int i = 1; i <= 100; ++i) {
        timeline.set_now(0.3 * i);
        timeline.resume_due_timers();
    }
    // A hundred frames reach 30 s. Waits counted from the resuming frame would come round every
    // 1.2 s and give only about 26 passes.
    EXPECT_EQ(passes, 31);  // at 0, 1, ..., 30 seconds
}

TEST(sequences, waits_resume_soonest_first_ties_in_the_order_they_began) {
    platform::scripted_http http;
    scheduler timeline(http);
    std::vector<std::string> order;
    // The name is taken by value so that the coroutine owns its copy; the strings passed in below
    // are temporaries that are gone before the first resume.
    auto waiter = [&](std::string name, double seconds, bool again) -> sequence {
        co_await wait_seconds{seconds};
        order.push_back(name);
        if (!again) co_return;
        // Begun while the frame's due waits resume: it waits for a later frame.
        co_await wait_seconds{0.0};
        order.push_back(name + " again");
    };
    screen s("order", timeline);
    s.start(waiter("c", 3.0, false));
    s.start(waiter("a", 1.0, true));
    s.start(waiter("b1", 2.0, false));
    s.start(waiter("b2", 2.0, false));
    {
        // This screen ends with the block, and its waiting sequence goes with it. Its 0.5 s
        // deadline would otherwise be the earliest of all.
        screen gone("gone", timeline);
        gone.start(waiter("dead", 0.5, false));
    }
    EXPECT_EQ(timeline.pending_timers(), 4U);
    EXPECT_EQ(timeline.next_deadline(), 1.0);  // not the dead one's
    // One late step covers three deadlines, at 1.0, 2.0 and 2.0. They resume by deadline and not
    // by start order, and the two equal ones keep the order in which they were started.
    timeline.set_now(2.5);
    timeline.resume_due_timers();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b1", "b2"}));
    // The clock has not moved, yet the zero wait is due now: only the pass in which it began
    // leaves it alone. Resuming it in that same pass would let a loop of zero waits hold up a
    // frame forever.
    timeline.resume_due_timers();
    EXPECT_EQ(order.back(), "a again");
    EXPECT_EQ(timeline.next_deadline(), 3.0);
    timeline.set_now(3.0);
    timeline.resume_due_timers();
    EXPECT_EQ(order.back(), "c");
    EXPECT_EQ(timeline.next_deadline(), std::nullopt);
}

TEST(sequences, die_with_their_screen_and_their_requests_are_forgotten) {
    engine_fixture f;
    f.http.answer(200, "42");
    bool resumed = false;
    f.h.register_screen("a", [&](screen& s) {
        // The flag comes in as a parameter because this lambda is a temporary. Parameters are
        // carried into the coroutine, while captures would be left in an object destroyed at the
        // end of the statement.
        s.start([](bool& flag) -> sequence {
            http_get request{"http://127.0.0.1/x", {}};
            co_await request;
            flag = true;
        }(resumed));
        // A parent that dies while it waits inside a child.
        s.start([](std::vector<std::string>& events, const host& h) -> sequence { co_await ticker(events, h, 50); }(
                                                                        f.events, f.h));
        s.start(ticker(f.events, f.h, 100));
    });
    f.h.register_screen("b", [](screen&) {});
    f.h.load_screen("a");
    f.h.apply_pending_load();
    // The change comes before any frame, so the request is still unanswered and both tickers are
    // in their first wait when their screen goes.
    f.h.load_screen("b");
    f.h.apply_pending_load();
    f.frames(120);
    EXPECT_FALSE(resumed);
    // One first tick from the nested ticker and one from the direct one; the 120 frames that
    // follow add none.
    EXPECT_EQ(f.events.size(), 2U);
    EXPECT_EQ(f.h.timeline().pending_timers(), 0U);
    EXPECT_EQ(f.h.timeline().pending_requests(), 0U);
}

TEST(sequences, a_request_resumes_with_its_answer_or_its_failure) {
    engine_fixture f;
    std::vector<platform::http_response> answers;
    // Started three times, from the screen's build and later from the test, so it must stay in
    // scope until the last answer is in.
    auto fetch = [&]() -> sequence {
        http_get request{"http://127.0.0.1/t", {}};
        answers.push_back(co_await request);
    };
    f.h.register_screen("a", [&](screen& s) {
        s.start(fetch());
        s.start(fetch());
    });
    f.http.answer(500, "oops");
    f.h.load_screen("a");
    f.h.apply_pending_load();
    f.frames(1);
    f.http.go_offline("no route");
    // Started on the live screen after the build, which works just as well as starting from the
    // builder.
    f.h.current()->start(fetch());
    f.frames(1);
    ASSERT_EQ(answers.size(), 3U);
    // Received means that an answer came back at all, so a 500 counts as received. Only the
    // offline request has it false, with the reason in its error.
    EXPECT_TRUE(answers[0].received);
    EXPECT_EQ(answers[0].status, 500);
    EXPECT_EQ(answers[0].body, "oops");
    EXPECT_FALSE(answers[2].received);
    EXPECT_EQ(answers[2].error, "no route");
}

TEST(sequences, awaiting_a_sequence_runs_it_to_its_end_first) {
    engine_fixture f;
    auto inner = [&]() -> sequence {
        f.events.push_back("inner start");
        co_await wait_seconds{0.5};
        f.events.push_back("inner end");
    };
    auto outer = [&]() -> sequence {
        f.events.push_back("outer start");
        co_await inner();
        f.events.push_back("outer after inner");
        co_await wait_seconds{0.5};
        f.events.push_back("outer end");
    };
    f.h.register_screen("a", [&](screen& s) { s.start(outer()); });
    f.h.load_screen("a");
    f.h.apply_pending_load();
    f.frames(30);
    // Ending the inner sequence carries the outer one on in the same frame. Inner also has to
    // start at once when awaited: begun one frame later, its half second would not be over by
    // frame 30.
    EXPECT_EQ(f.events, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer after inner"}));
    f.frames(30);
    EXPECT_EQ(f.events.back(), "outer end");
}

sequence failing_after(double seconds, const char* why) {
    co_await wait_seconds{seconds};
    throw std::runtime_error(why);
}

// Looks at warnings only, so the same words logged at another level do not count.
bool logged(const platform::recording_log& log, const std::string& part) {
    for (const auto& line : log.lines()) {
        if (line.level == platform::log_level::warning && line.text.find(part) != std::string::npos) return true;
    }
    return false;
}

TEST(sequences, a_failing_one_is_logged_and_the_others_still_run) {
    engine_fixture f;
    f.http.answer(200, "1");
    f.h.register_screen("a", [&](screen& s) {
        s.start(ticker(f.events, f.h, 3));
        s.start(failing_after(1.0, "the gate jammed"));  // due in the same frame as the others
        s.start(ticker(f.events, f.h, 3));
        // The wait after the throw is not reached when the flag is true, but it makes the lambda a
        // coroutine. The exception is therefore raised inside a sequence and not by the call that
        // creates it.
        s.start([](bool broken) -> sequence {
            if (broken) throw std::runtime_error("broken before its first wait");
            co_await wait_seconds{1.0};
        }(true));
        s.start([]() -> sequence {
            http_get request{"http://127.0.0.1/t", {}};
            co_await request;
            throw std::runtime_error("bad answer");
        }());
        // A parent sees its child's failure where it awaits it.
        s.start([](std::vector<std::string>& events) -> sequence {
            try {
                co_await failing_after(0.5, "child fell");
            } catch (const std::exception& e) {
                events.push_back(std::string("caught ") + e.what());
            }
        }(f.events));
    });
    f.h.load_screen("a");
    // A sequence that throws while the screen is being built does not make the load fail.
    ASSERT_TRUE(f.h.apply_pending_load());
    // Four seconds: enough for the failures at 0.5 s and 1 s and for both tickers to finish at 3
    // s.
    f.frames(240);
    // One ticker was started before the failing sequence and one after it, and all three are due
    // at 1 s. Both must finish, so the failure may not cut short the pass that resumes them.
    EXPECT_EQ(std::count(f.events.begin(), f.events.end(), "done"), 2);
    EXPECT_EQ(std::count(f.events.begin(), f.events.end(), "caught child fell"), 1);
    for (const char* why : {"the gate jammed", "broken before its first wait", "bad answer"})
        EXPECT_TRUE(logged(f.log, why)) << why;
    EXPECT_FALSE(logged(f.log, "child fell"));  // handled by its parent
}

TEST(sequences, started_outside_a_screen_they_neither_crash_nor_wait_forever_on_nothing) {
    std::vector<std::string> events;
    platform::scripted_http http;
    platform::recording_log log;
    const host h(http, log);
    sequence waiting = ticker(events, h, 2);
    // A sequence is created suspended. With no screen to start it, it is resumed by hand and runs
    // up to its first wait.
    waiting.handle().resume();
    EXPECT_EQ(events, (std::vector<std::string>{"tick at 0.000000"}));
    EXPECT_FALSE(waiting.done());  // parked: no timeline will wake it

    platform::http_response answer;
    sequence fetching = [](platform::http_response& out) -> sequence {
        http_get request{"http://127.0.0.1/t", {}};
        out = co_await request;
    }(answer);
    fetching.handle().resume();
    // Unlike the timer wait above, a request with no timeline does not park. It gives back an
    // unreceived answer with an error text, and the sequence runs on to its end.
    EXPECT_TRUE(fetching.done());
    EXPECT_FALSE(answer.received);
    EXPECT_FALSE(answer.error.empty());
}

TEST(screens, a_load_asked_for_during_a_frame_happens_between_frames) {
    engine_fixture f;
    screen* during = nullptr;
    f.h.register_screen("a", [&](screen& s) {
        widget& b = s.add("go", widget_kind::button, {0, 0, 10, 10});
        s.register_action("menubuttonhandler.open", [&](const std::string& name) {
            f.h.load_screen(name);
            during = f.h.current();
        });
        // The last argument is what the action receives, here the name of the screen to load.
        s.bind(b, "menubuttonhandler.open", "b");
    });
    f.h.register_screen("b", [](screen&) {});
    f.h.load_screen("a");
    f.h.apply_pending_load();
    screen* a = f.h.current();
    f.h.queue_press("go");
    f.frames(1);
    // Inside the action the current screen is still the old one, so code that runs after the load
    // request can go on using its own widgets.
    EXPECT_EQ(during, a);
    EXPECT_EQ(f.h.current()->name(), "a");
    f.h.apply_pending_load();
    EXPECT_EQ(f.h.current()->name(), "b");
}

TEST(screens, hidden_or_disabled_buttons_do_not_press) {
    engine_fixture f;
    int presses = 0;
    f.h.register_screen("a", [&](screen& s) {
        widget& panel = s.add("panel", widget_kind::object, {0, 0, 10, 10});
        widget& b = s.add("b", widget_kind::button, {0, 0, 10, 10}, &panel);
        s.register_action("x.y", [&](const std::string&) { ++presses; });
        s.bind(b, "x.y");
    });
    f.h.load_screen("a");
    f.h.apply_pending_load();
    widget* b = f.h.current()->find("b");
    // Only the parent is hidden; the button itself stays active, so the press has to be refused on
    // account of its ancestor.
    f.h.current()->find("panel")->set_active(false);
    f.h.queue_press("b");
    f.frames(1);
    f.h.current()->find("panel")->set_active(true);
    b->set_interactable(false);
    f.h.queue_press("b");
    f.frames(1);
    EXPECT_EQ(presses, 0);
    b->set_interactable(true);
    f.h.queue_press("b");
    f.frames(1);
    // One and not three: the two refused presses were dropped, not saved up until the button could
    // be pressed.
    EXPECT_EQ(presses, 1);
}

TEST(screens, a_click_reaches_the_topmost_widget_that_catches_it_and_a_blocking_cover_stops_it) {
    platform::scripted_http http;
    scheduler timeline(http);
    screen s("a", timeline);
    widget& button = s.add("button", widget_kind::button, {0, 0, 100, 100});
    // Drawn over it: they let clicks through.
    s.add("plate", widget_kind::image, {0, 0, 100, 100});
    s.add("marker", widget_kind::sprite, {40, 40, 20, 20});
    widget& cover = s.add("cover", widget_kind::image, {0, 0, 720, 1280});
    cover.style().blocks_clicks = true;
    cover.set_active(false);
    // The point (50, 50) is inside the button, the plate and the marker. The last two were added
    // later and lie on top, but neither catches a click.
    EXPECT_EQ(s.topmost_at({50, 50}), &button);
    EXPECT_EQ(s.topmost_at({150, 50}), nullptr);
    // The cover blocks clicks only while it is active. Once shown, it also catches (150, 50),
    // where nothing was caught before.
    cover.set_active(true);
    EXPECT_EQ(s.topmost_at({50, 50}), &cover);
    EXPECT_EQ(s.topmost_at({150, 50}), &cover);
    button.set_active(false);
    cover.set_active(false);
    // The plate and the marker are still there, but without the button nothing under the point
    // catches the click.
    EXPECT_EQ(s.topmost_at({50, 50}), nullptr);
}

TEST(screens, every_load_is_a_new_generation_even_at_the_same_address) {
    engine_fixture f;
    f.h.register_screen("a", [](screen&) {});
    // Zero stands for no screen loaded yet.
    EXPECT_EQ(f.h.screen_generation(), 0U);
    f.h.load_screen("a");
    f.h.apply_pending_load();
    const auto first = f.h.screen_generation();
    f.h.load_screen("a");
    f.h.apply_pending_load();
    // The name is the same and the address may be too, so the generation is what tells one load
    // from the next.
    EXPECT_GT(f.h.screen_generation(), first);
    const auto second = f.h.screen_generation();
    f.h.load_screen("nowhere");
    f.h.apply_pending_load();
    EXPECT_EQ(f.h.screen_generation(), second);  // refused: the same screen stays
}

TEST(screens, unknown_screens_are_refused_with_a_warning_and_the_old_one_stays) {
    engine_fixture f;
    f.h.register_screen("a", [](screen&) {});
    f.h.load_screen("a");
    f.h.apply_pending_load();
    f.h.load_screen("nowhere");
    EXPECT_FALSE(f.h.apply_pending_load());
    EXPECT_EQ(f.h.current()->name(), "a");
    ASSERT_FALSE(f.log.lines().empty());
    EXPECT_EQ(f.log.lines().back().level, platform::log_level::warning);
}

// A view looks up its widgets by name; one the screen never had is a
// layout fault, told once however often it is asked for, and one removed
// since is none.
TEST(screens, a_widget_a_view_needs_and_the_screen_lacks_is_one_layout_fault) {
    // Asks for a misspelt name once at the start and again in every frame, and for a widget that
    // was removed.
    struct view final : component {
        explicit view(screen& s) : on(s) {}
        void start() override { counter = on.need("woodcountr"); }
        void update(float) override {
            write(on.need("woodcountr"), "1");
            show(on.need("gone"), true);
            // Follows the failed lookups in the same step, so its text shows that a missing widget
            // does not stop the rest of the view.
            write(on.need("woodcounter"), "2");
        }
        screen& on;
        widget* counter = nullptr;
    };
    auto build = [](screen& s) {
        s.add("woodcounter", widget_kind::label, {0, 0, 10, 10});
        s.add("gone", widget_kind::label, {0, 0, 10, 10}).remove();
        s.attach<view>(s);
    };
    for (const bool strict : {true, false}) {
        SCOPED_TRACE(strict ? "strict" : "in the game");
        engine_fixture f;
        std::vector<std::string> faults;
        // Set before the load, because the first fault is already raised by the view's start step.
        // With a handler the fault goes there and is not logged; without one it becomes a warning.
        if (strict) f.h.on_layout_fault([&faults](const std::string& fault) { faults.push_back(fault); });
        f.h.register_screen("a", build);
        f.h.load_screen("a");
        f.h.apply_pending_load();
        f.frames(3);
        std::vector<std::string> warnings;
        for (const auto& line : f.log.lines()) {
            if (line.level == platform::log_level::warning) warnings.push_back(line.text);
        }
        const std::vector<std::string> told = {"The screen \"a\" has no widget \"woodcountr\" that a view needs"};
        // One start and three frames ask for the misspelt name four times, yet it is told once.
        // The removed widget is not told at all.
        EXPECT_EQ(strict ? faults : warnings, told);
        if (strict) {
            EXPECT_TRUE(warnings.empty());
        }
        EXPECT_EQ(f.h.current()->find("woodcounter")->text(), "2");
    }
}

TEST(kept_objects, survive_screen_changes_and_keep_their_frame_step) {
    struct keeper final : component {
        void update(float) override { ++frames; }
        int frames = 0;
    };
    engine_fixture f;
    f.h.register_screen("a", [](screen&) {});
    // The host takes ownership, so this reference is good only until another object is kept under
    // the same name.
    auto& k = static_cast<keeper&>(f.h.keep("Music", std::make_unique<keeper>()));
    f.h.load_screen("a");
    f.h.apply_pending_load();
    f.frames(2);
    f.h.load_screen("a");
    f.h.apply_pending_load();
    f.frames(3);
    EXPECT_EQ(&k, f.h.find_kept("Music"));
    // Two frames before the second load and three after it: the count runs on because the object
    // is not rebuilt with the screen.
    EXPECT_EQ(k.frames, 5);
    EXPECT_EQ(f.h.find_kept("Music2"), nullptr);
}

// Records its steps, and whether a frame step ever came before the start step.
struct step_recorder final : component {
    step_recorder(std::vector<std::string>& out, std::string who) : events(out), name(std::move(who)) {}
    void start() override {
        ++starts;
        events.push_back(name + " start");
    }
    void update(float) override {
        if (starts == 0) events.push_back(name + " frame before start");
        ++frames;
    }
    std::vector<std::string>& events;
    std::string name;
    int starts = 0;
    int frames = 0;
};

// Attaches one more component from its first frame step.
struct attacher final : component {
    attacher(screen& on, std::vector<std::string>& out) : s(on), events(out) {}
    void update(float) override {
        // The null check limits this to one attachment, made while the screen is in the middle of
        // its own frame step. The pointer is read after later frames, so the component must not
        // move when others are attached.
        if (late == nullptr) late = &s.attach<step_recorder>(events, "attached in a frame");
    }
    screen& s;
    std::vector<std::string>& events;
    step_recorder* late = nullptr;
};

TEST(components, each_gets_one_start_step_before_its_first_frame_step) {
    engine_fixture f;
    attacher* inner = nullptr;
    f.h.register_screen("a", [&](screen& s) {
        s.attach<step_recorder>(f.events, "built");
        inner = &s.attach<attacher>(s, f.events);
    });
    f.h.load_screen("a");
    ASSERT_TRUE(f.h.apply_pending_load());
    f.frames(1);
    auto& after = f.h.current()->attach<step_recorder>(f.events, "attached after start");
    f.frames(2);
    // Kept outside a screen's build and with frames already run, so its start step has to be given
    // later than the usual moment.
    auto& first = static_cast<step_recorder&>(f.h.keep("Music", std::make_unique<step_recorder>(f.events, "kept")));
    f.frames(1);
    auto& second =
        static_cast<step_recorder&>(f.h.keep("Music", std::make_unique<step_recorder>(f.events, "kept again")));
    f.frames(1);

    for (const auto& e : f.events) EXPECT_EQ(e.find("before start"), std::string::npos) << e;
    ASSERT_NE(inner->late, nullptr);
    // Each of these came after the screen had started: one from within a frame, one between
    // frames, one as the replacement of a kept object.
    for (const step_recorder* c : {inner->late, &after, &second}) {
        EXPECT_EQ(c->starts, 1) << c->name;
        EXPECT_GT(c->frames, 0) << c->name;
    }
    EXPECT_EQ(f.h.find_kept("Music"), &second);
    (void)first;  // replaced, and gone by now
}

TEST(components, one_without_a_frame_step_of_its_own_is_started_and_an_inherited_step_runs) {
    struct starts_only : component {
        void start() override { ++starts; }
        int starts = 0;
    };
    struct counts : component {
        void update(float) override { ++frames; }
        int frames = 0;
    };
    // Declares no frame step of its own; the one it gets from its base must still be called.
    struct inherits : counts {};
    platform::scripted_http http;
    scheduler timeline(http);
    screen s("c", timeline);
    auto& early = s.attach<starts_only>();
    auto& counted = s.attach<inherits>();
    s.start_components();
    s.update_components(0.1f);
    auto& late = s.attach<starts_only>();
    s.update_components(0.1f);
    EXPECT_EQ(early.starts, 1);
    // Attached after start_components had run, so its start step can only have come from the
    // update that followed.
    EXPECT_EQ(late.starts, 1);
    EXPECT_EQ(counted.frames, 2);
}

TEST(components, steps_run_in_the_order_attached_and_a_removed_one_stops_and_loses_its_tag) {
    struct stepper : component {
        stepper(std::vector<std::string>& out, std::string who) : events(out), name(std::move(who)) {}
        void start() override { events.push_back(name + " start"); }
        void update(float) override { events.push_back(name); }
        std::vector<std::string>& events;
        std::string name;
    };
    struct quiet : component {};
    std::vector<std::string> events;
    platform::scripted_http http;
    scheduler timeline(http);
    screen s("c", timeline);
    auto& first = s.attach_as<stepper>("first", events, "first");
    s.attach<quiet>();
    s.attach<stepper>(events, "second");
    s.start_components();
    auto& never = s.attach<stepper>(events, "never");
    // Removed before any update, so it gets neither a start nor a frame step and leaves no entry
    // in the list.
    never.remove();
    s.attach<stepper>(events, "late");
    s.update_components(0.1f);
    // The late one is started in its own turn, after the frame steps of those attached before it
    // and just before its own first step.
    EXPECT_EQ(events,
              (std::vector<std::string>{"first start", "second start", "first", "second", "late start", "late"}));
    events.clear();
    first.remove();
    EXPECT_EQ(s.find_component("first"), nullptr);
    s.update_components(0.1f);
    s.update_components(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"second", "late", "second", "late"}));
}

TEST(kept_objects, an_inherited_step_runs_and_so_does_one_kept_as_a_plain_component) {
    struct counts : component {
        void update(float) override { ++frames; }
        int frames = 0;
    };
    struct inherits : counts {};
    engine_fixture f;
    auto& inherited = f.h.keep("Music", std::make_unique<inherits>());
    auto* plain = new counts;
    // Handed over as a pointer to the base type, so the call cannot see from the type that there
    // is a frame step to run. The host owns the object; the raw pointer is kept only to read the
    // count.
    f.h.keep("Other", std::unique_ptr<component>(plain));
    f.h.keep("Quiet", std::make_unique<component>());
    f.frames(3);
    EXPECT_EQ(inherited.frames, 3);
    EXPECT_EQ(plain->frames, 3);
}

TEST(kept_objects, one_replaced_during_its_own_frame_step_is_not_destroyed_under_itself) {
    struct replacer final : component {
        explicit replacer(host& owner) : h(owner) {}
        void update(float) override {
            // This replaces the very object whose step is running. The old one must live until the
            // step returns, or the increment below would write to freed memory.
            h.keep("Music", std::make_unique<component>());
            h.keep("Other", std::make_unique<component>());  // may grow the list being walked
            ++frames;                                        // still alive here
        }
        host& h;
        int frames = 0;
    };
    engine_fixture f;
    f.h.keep("Music", std::make_unique<replacer>(f.h));
    f.frames(2);
    EXPECT_NE(f.h.find_kept("Other"), nullptr);
    EXPECT_EQ(dynamic_cast<replacer*>(f.h.find_kept("Music")), nullptr);
}

TEST(tweens, scale_to_the_target_after_the_delay_with_the_easing) {
    platform::scripted_http http;
    scheduler timeline(http);
    screen s("t", timeline);
    widget& w = s.add("age2", widget_kind::object, {0, 0, 10, 10});
    // The target is 2, reached over one second after a delay of half a second. The first advance
    // uses up the delay, and the second is halfway: 1 + (2 - 1) * 0.5 = 1.5.
    s.tween_scale(w, 2.0f, 1.0f, easing::linear, 0.5f);
    s.advance_animations(0.5f);
    EXPECT_FLOAT_EQ(w.scale(), 1.0f);
    s.advance_animations(0.5f);
    EXPECT_FLOAT_EQ(w.scale(), 1.5f);
    EXPECT_TRUE(s.advance_animations(0.25f));
    // This step overshoots the end by 0.75 s; the scale stops at the target, and false says that
    // nothing is left to animate.
    EXPECT_FALSE(s.advance_animations(1.0f));
    EXPECT_FLOAT_EQ(w.scale(), 2.0f);
    for (const easing e : {easing::in_quad, easing::out_back, easing::out_bounce, easing::in_out_sine}) {
        // Whatever a curve does in between, it must begin at 0 and end at 1, or a tween would jump
        // at its start or miss its target.
        EXPECT_FLOAT_EQ(ease(e, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(ease(e, 1.0f), 1.0f);
    }
}

// The first frame after a long idle wait carries that whole wait: a tween
// begun in it must not spend it, or a pulse would never be seen to move.
TEST(tweens, a_battle_marker_pulses_after_an_idle_wait_and_rests_once_hidden) {
    engine_fixture f;
    widget* marker = nullptr;
    f.h.register_screen("map", [&](screen& s) {
        marker = &s.add("battle_north", widget_kind::object, {0, 0, 10, 10});
        s.attach<durnhollow::battle_pulse>(s, *marker);
    });
    f.h.load_screen("map");
    f.h.apply_pending_load();
    // The clock goes from 0 to 1 s in one frame. Had the pulse been charged for that second, the
    // scale would no longer be at rest here.
    f.h.frame(1.0);
    EXPECT_FLOAT_EQ(marker->scale(), 1.0f) << "the beat begins now";
    EXPECT_TRUE(f.h.animating());
    // Both start on the far side of the values expected, so the readings replace them.
    float smallest = 2.0f;
    float largest = 0.0f;
    bool always_animating = true;
    for (int i = 1; i <= 120; ++i) {  // two seconds at 60 frames a second
        f.h.frame(1.0 + i / 60.0);
        smallest = std::min(smallest, marker->scale());
        largest = std::max(largest, marker->scale());
        always_animating = always_animating && f.h.animating();
        if (i == 6) {
            EXPECT_GT(marker->scale(), 1.0f) << "a tenth of a second into the swell";
        }
    }
    EXPECT_TRUE(always_animating) << "frames keep coming between beats";
    // The marker swells from its own size and comes back to it, without shrinking below it.
    EXPECT_FLOAT_EQ(smallest, 1.0f);
    EXPECT_GT(largest, 1.2f);

    marker->set_active(false);
    // One more second of frames lets a beat that was under way come to an end before the checks.
    for (int i = 1; i <= 60; ++i) f.h.frame(3.0 + i / 60.0);
    EXPECT_FALSE(f.h.animating()) << "hidden: back to the idle";
    EXPECT_FLOAT_EQ(marker->scale(), 1.0f);
}

TEST(slides, a_slide_moves_once_a_frame_from_the_change_of_its_parameter_until_it_rests) {
    platform::scripted_http http;
    scheduler timeline(http);
    screen s("s", timeline);
    widget& panel = s.add("toast", widget_kind::image, {0, 0, 10, 10});
    s.add("still", widget_kind::label, {0, 0, 10, 10});
    // The pose for false comes first, then the pose for true, then the seconds for the whole way.
    panel.set_slide({"isToastUp", {0, 0}, {100, 0}, 1.0f});
    // Setting a slide moves nothing by itself: the parameter is still false and the panel already
    // rests at that pose.
    EXPECT_FALSE(s.advance_animations(0.25f));
    EXPECT_FLOAT_EQ(panel.placed_frame().x, 0.0f);

    // Set going three times over before a frame: still one step a frame.
    panel.set_bool("isToastUp", true);
    panel.set_bool("isToastUp", false);
    panel.set_bool("isToastUp", true);
    panel.set_bool("other", true);
    EXPECT_TRUE(s.advance_animations(0.25f));
    // A quarter of the one-second way is 25. Three changes that each added a step would have given
    // 75.
    EXPECT_FLOAT_EQ(panel.placed_frame().x, 25.0f);
    EXPECT_FALSE(s.advance_animations(1.0f));
    EXPECT_FLOAT_EQ(panel.placed_frame().x, 100.0f);
    EXPECT_FALSE(s.advance_animations(1.0f));

    // At rest it goes back the same way once told to.
    panel.set_bool("isToastUp", false);
    EXPECT_TRUE(s.advance_animations(0.5f));
    EXPECT_FLOAT_EQ(panel.placed_frame().x, 50.0f);
    // Turned round halfway: back from where it stands.
    panel.set_bool("isToastUp", true);
    EXPECT_TRUE(s.advance_animations(0.25f));
    EXPECT_FLOAT_EQ(panel.placed_frame().x, 75.0f);

    // A slide set on a parameter already true rests at the true pose.
    widget& shown = s.add("shown", widget_kind::image, {0, 0, 10, 10});
    shown.set_bool("up", true);
    shown.set_slide({"up", {0, 0}, {40, 0}, 1.0f});
    // No animation step has run: the pose is taken at once, so the widget does not slide in when
    // it is first shown.
    EXPECT_FLOAT_EQ(shown.placed_frame().x, 40.0f);
    EXPECT_FALSE(shown.sliding());
}

TEST(shown_texts, a_label_is_composed_again_only_for_new_inputs_or_after_another_write) {
    widget label("northpercentagetext", widget_kind::label, {0, 0, 10, 10});
    shown_text<int, std::string> shown(&label);
    int composed = 0;
    const auto compose = [&](int n, const std::string& unit) {
        ++composed;
        return std::to_string(n) + unit;
    };
    struct step {
        const char* what;
        int n;
        std::string unit;
        const char* written_by_another;  // before the step; null for none
        const char* text;
        int composed;
    };
    // All rows share one label and one count, so each starts from what the row before left behind,
    // and their order matters.
    const step steps[] = {
        {"first", 87, "%", nullptr, "87%", 1},
        {"same inputs", 87, "%", nullptr, "87%", 1},
        {"a number changed", 90, "%", nullptr, "90%", 2},
        {"a text changed", 90, " left", nullptr, "90 left", 3},
        {"written over by another", 90, " left", "incoming", "90 left", 4},
        {"another wrote the same text", 90, " left", "90 left", "90 left", 4},
    };
    // In the fifth row the label reads "incoming" although the inputs are unchanged, so the text
    // is composed again and the count goes to 4. In the last row the other write leaves the text
    // as it was, and the count stays.
    for (const step& st : steps) {
        SCOPED_TRACE(st.what);
        if (st.written_by_another != nullptr) label.set_text(st.written_by_another);
        shown.show(compose, st.n, st.unit);
        EXPECT_EQ(label.text(), st.text);
        EXPECT_EQ(composed, st.composed);
    }
    shown_text<int> none;
    none.show([&](int n) { return compose(n, "%"); }, 1);  // no label: nothing composed, nothing fails
    EXPECT_EQ(composed, 4);
}

TEST(widgets, one_made_without_a_revision_counter_still_takes_changes) {
    widget w("free", widget_kind::label, {0, 0, 10, 10}, nullptr);
    w.set_text("x");
    w.set_scale(2.0f);
    w.remove();
    EXPECT_EQ(w.text(), "x");
    EXPECT_TRUE(w.removed());
}

TEST(widgets, changes_move_the_revision_and_equal_writes_do_not) {
    platform::scripted_http http;
    scheduler timeline(http);
    screen s("w", timeline);
    widget& label = s.add("Date", widget_kind::label, {0, 0, 10, 10});
    const auto before = s.revision();
    label.set_text("loading...");
    const auto after = s.revision();
    // Only the direction is checked, so one change may move the counter by more than one.
    EXPECT_GT(after, before);
    label.set_text("loading...");
    // A widget is active from the start, so this is an equal write as well.
    label.set_active(true);
    EXPECT_EQ(s.revision(), after);
}

}  // namespace
}  // namespace engine
