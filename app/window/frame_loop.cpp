/*
 * Runs the game's window until it is closed or an option ends it. Each pass drains the SDL events,
 * advances the game, draws if redraw_policy finds a reason to, and sleeps until an event or the
 * next due time. next_wake() works out that sleep and fills sockets and answers_wait, which the
 * callback given to event_wait reads during the same pass. Times are seconds since the loop was
 * constructed, the scale on which the options' quitting and screenshot times are compared.
 */
#include "app/window/frame_loop.h"

#include <SDL.h>

#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "app/game_runtime.h"
#include "app/play_recorder.h"
#include "app/window/answer_batching.h"
#include "app/window/event_wait.h"
#include "app/window/font_set.h"
#include "app/window/frame_pacer.h"
#include "app/window/key_mapping.h"
#include "app/window/redraw_policy.h"
#include "app/window/screenshot.h"
#include "app/window/sdl_gl_window.h"
#include "app/window/widget_boxes.h"
#include "app/window/widget_renderer.h"
#include "app/window/window_services.h"
#include "platform/real/backup_keeper.h"
#include "platform/real/curl_http_client.h"
#include "platform/real/save_files.h"

namespace durnhollow {

namespace {

// Decides what redraw_policy is told of as window_event. Window events count, as a resized or
// uncovered window may need its picture again; an event outside this list can end the sleep but
// does not set that flag.
bool is_input(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_WINDOWEVENT: return true;
        default: return false;
    }
}

// Unless something moves, the loop sleeps until an event or whatever falls
// due first: what the game waits for (the tick loop's second, a message's
// end), the HTTP transfers' own times, the timed screenshot, quitting. Where
// the transfers' sockets end the wait, requests out are no reason to look
// early; and an answer that can wait for the next wake is not waited on
// (`answers_wait` says so to the sockets given to the event wait).
frame_pacer::outlook next_wake(double now, game_runtime& runtime, const platform::curl_http_client& http,
                               const redraw_policy& redraw, const window_options& options, bool screenshot_pending,
                               bool answers_wake, std::vector<pollfd>& sockets, bool& answers_wait) {
    const game_runtime::wake game = runtime.next_wake();
    frame_pacer::outlook ahead;
    ahead.busy = redraw.live();
    ahead.watched = redraw.watched();
    ahead.requests_in_flight = game.requests_in_flight && !answers_wake;
    ahead.next_due = game.at;
    // Keeps the earliest time: with 15.0 held, 12.0 replaces it and 20.0 does not. With none held,
    // the first one is taken.
    const auto due_at = [&ahead](double at) {
        if (!ahead.next_due || at < *ahead.next_due) ahead.next_due = at;
    };
    if (options.quit_after) due_at(*options.quit_after);
    if (screenshot_pending) due_at(options.screenshot_after);
    const long http_ms = http.due_in_ms();
    // The vector is reused from one sleep to the next, so the last sleep's sockets must go first.
    sockets.clear();
    http.wait_points(sockets);
    // Decided after quitting and the screenshot are counted in next_due, so that the choice sees
    // them. The transfers' own time is passed apart, as it becomes a due time only if the answers
    // do not wait.
    answers_wait = answers_wake && game.requests_in_flight &&
                   answer_batching::answers_can_wait({now, ahead.busy, ahead.next_due, http_ms, &sockets}) &&
                   !runtime.clock_awaited();
    // A negative time sets no due time. 250 ms at 12.0 falls due at 12.25.
    if (game.requests_in_flight && http_ms >= 0 && !answers_wait) due_at(now + static_cast<double>(http_ms) / 1000.0);
    return ahead;
}

}  // namespace

frame_loop::frame_loop(parts on, const window_options& options, std::filesystem::path data_dir)
    : on_(on), options_(options), data_dir_(std::move(data_dir)), started_(std::chrono::steady_clock::now()) {}

double frame_loop::seconds() const {
    // The steady clock does not jump when the system's date is set, so waits and due times hold.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

void frame_loop::follow_interface_scale() {
    const int percent = on_.world.settings_store.interface_scale();
    // percent() is the scale last asked for, even where its load failed, so a failure is logged
    // once and not on each frame drawn.
    if (percent == on_.fonts.percent()) return;
    const platform::result built = on_.fonts.load(on_.fonts.regular_file(), on_.fonts.bold_file(), percent);
    // The texture is renewed only from an atlas that was built; otherwise the load's own failure
    // goes on to the log below.
    const platform::result shown = built ? on_.window.reload_fonts(on_.fonts.atlas()) : built;
    if (shown)
        on_.log.info("Fonts rasterised for the interface scale of " + std::to_string(percent) +
                     "%: " + on_.fonts.description());
    else
        on_.log.warning("The fonts cannot be rasterised for the interface scale of " + std::to_string(percent) +
                        "%: " + shown.error);
}

void frame_loop::run() {
    game_runtime& runtime = on_.runtime;
    sdl_gl_window* const window = &on_.window;
    widget_renderer& renderer = on_.renderer;
    platform::log& log = on_.log;
    const window_options& options = options_;
    frame_pacer pacer(60.0);
    redraw_policy redraw;
    std::string shown_warning;
    platform::curl_http_client& http = on_.world.http;  // held until the first frame has run
    bool answers_wait = false;
    std::vector<pollfd> sockets;
    // The sockets next_wake found for this sleep: nothing runs the transfers
    // between it and the wait, so they still hold.
    event_wait events(window->handle(), [&sockets, &answers_wait](std::vector<pollfd>& into) {
        // Appends, so whatever the list already holds stays. With answers_wait set no socket is
        // added, and an answer's arrival does not end the sleep.
        if (!answers_wait) into.insert(into.end(), sockets.begin(), sockets.end());
    });

    for (bool running = true; running;) {
        bool input = false;
        bool snap = false;
        bool boxes = false;
        SDL_Event event;
        // Takes all the queued events before the game runs, so that a burst of mouse motion costs
        // one frame and not one for each event.
        while (SDL_PollEvent(&event)) {
            window->process(event);
            if (event.type == SDL_QUIT) running = false;
            // A key held down sends further key-down events with repeat set; without this test,
            // holding F12 would take picture after picture.
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F12 && event.key.repeat == 0) snap = true;
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F10 && event.key.repeat == 0) boxes = true;
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0)
                window->toggle_fullscreen();
            if (event.type == SDL_KEYDOWN) {
                if (const auto k = key_of(event.key, window->typing())) runtime.host().queue_key(*k);
            }
            input = input || is_input(event);
        }
        // Leaves at once: the game is not advanced after a request to quit.
        if (!running) break;

        // Read once, so that the recorder, the game and the due times of this pass agree on the
        // time.
        const double now = seconds();
        if (on_.recorder != nullptr) on_.recorder->frame(now);
        runtime.frame(now);
        ++frames_run_;
        if (boxes && !options.widget_boxes_file.empty()) {
            // The screen is the current one, but the texts are those of the last draw, as this
            // pass has not drawn yet.
            const std::string text = widget_boxes::text(runtime.host().current(), renderer.drawn_texts());
            if (const auto r = platform::save_files::write(options.widget_boxes_file, text); r)
                log.info("Widget boxes saved to " + options.widget_boxes_file);
            else
                log.warning(r.error);
        }
        on_.backups.poll(on_.world.clock.unix_seconds());

        const platform::result& saved = runtime.last_commit();
        const std::string warning =
            saved ? std::string() : "The game cannot be saved: " + saved.error + "\nIt keeps trying.";
        // Either flag ends the attempts, so the timed picture is tried once, even if it fails.
        const bool screenshot_due = !options.screenshot_file.empty() && !screenshot_saved_ && !screenshot_failed_ &&
                                    now >= options.screenshot_after;
        if (screenshot_due || snap) {
            // A still screen might not be drawn in this pass, and the picture is only taken within
            // a draw. This must therefore come before should_draw().
            redraw.invalidate();
            window->show_whole();  // into the back buffer, where the picture is read
        }

        const engine::screen* shown = runtime.host().current();
        redraw_policy::frame_facts facts;
        facts.now = now;
        facts.screen = shown;
        facts.generation = runtime.host().screen_generation();
        facts.revision = shown != nullptr ? shown->revision() : 0;
        facts.window_event = input;
        facts.animating = runtime.host().animating();
        facts.interacting = renderer.interacting();
        // Differs when the warning appears, changes or goes away, so that a still screen is drawn
        // again for it.
        facts.overlay_changed = warning != shown_warning;
        if (redraw.should_draw(facts)) {
            ++frames_drawn_;
            // Updated only on a draw: if this pass does not draw, the difference is still there
            // for the next one.
            shown_warning = warning;
            // The atlas must not be rebuilt within an ImGui frame, hence before begin_frame(). The
            // game has already run, so a scale set in this pass shows at once.
            follow_interface_scale();
            window->begin_frame();
            renderer.draw(window->size(), warning);
            window->render(widget_renderer::bar_color);
            int w = 0, h = 0;
            window->drawable_size(w, h);
            // Both pictures are read between render() and present(), as the back buffer's contents
            // cannot be relied on after the swap.
            if (screenshot_due) {
                if (auto r = screenshot::save(options.screenshot_file, w, h); r) {
                    screenshot_saved_ = true;
                    log.info("Screenshot saved to " + options.screenshot_file);
                } else {
                    screenshot_failed_ = true;
                    log.warning(r.error);
                }
            }
            // Unlike the timed picture, a failed one sets no flag: pressing F12 again tries again.
            if (snap) {
                const auto file = screenshot::name_in(data_dir_);
                if (const auto r = screenshot::save(file, w, h); r) {
                    // Said on the terminal too: whoever pressed F12 wants to find it.
                    std::cout << "Screenshot saved to " << file.string() << std::endl;
                    log.info("Screenshot saved to " + file.string());
                } else {
                    log.warning(r.error);
                }
            }
            window->present();
            if (window->shown()) ++frames_shown_;
            // Counts a frame drawn, not just a pass run. If the first pass draws, the loop ends
            // with the transfers still held.
            if (options.first_frame_exit) break;
        }
        // Tested after the draw, so a picture due in the same pass is handled before quitting.
        if (options.quit_after && now >= *options.quit_after) break;
        if (frames_run_ == 1) http.hold(false);

        // Worked out anew, since the draw above may have settled the picture; its past due time
        // would otherwise cut every later sleep short.
        const bool screenshot_pending = !options.screenshot_file.empty() && !screenshot_saved_ && !screenshot_failed_;
        on_.world.audio.settle();  // a sound that ended lets the audio thread sleep
        log.flush();               // the frame's lines, before a sleep: no thread wakes for them
        // Read again because the pass took time: with a transfer due in 250 ms, counting from the
        // start of a pass that took 10 ms would wake the loop 10 ms early.
        const double sleep_from = seconds();
        const frame_pacer::outlook ahead = next_wake(sleep_from, runtime, http, redraw, options, screenshot_pending,
                                                     events.sockets_end_waits(), sockets, answers_wait);
        pacer.wait(sleep_from, ahead, events);
    }
}

}  // namespace durnhollow
