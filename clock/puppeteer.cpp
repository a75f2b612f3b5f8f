#include "clock/puppeteer.h"

#include <charconv>

#include "clock/mapwidgets.h"
#include "state/newgame.h"
#include "state/statestore.h"
#include "state/timebody.h"

namespace durnhollow {

namespace {

engine::widget* bar_widget(engine::screen& screen, const char* name) {
    return screen.find("resourcebar") != nullptr ? screen.need(name) : nullptr;
}

engine::widget* map_widget(engine::screen& screen, const puppeteer_options& options, const std::string& name) {
    return options.display ? screen.need(name) : nullptr;
}

std::string seconds_text(double seconds) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, seconds);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

// Where a screen has the resource bar, its counters and date are needed; the
// map's widgets on the main screen only (the one with a display); the
// loading cover and the tutorial's pointers where a layout has them.
puppeteer::puppeteer(game& g, engine::screen& screen, puppeteer_options options)
    : loading(screen.find("loading")),
      Date(bar_widget(screen, "Date")),
      foodcounter(bar_widget(screen, "foodcounter")),
      woodcounter(bar_widget(screen, "woodcounter")),
      steelcounter(bar_widget(screen, "steelcounter")),
      prismcounter(bar_widget(screen, "prismcounter")),
      manpowercounter(bar_widget(screen, "manpowercounter")),
      stabilitycounter(bar_widget(screen, "stabilitycounter")),
      daycounter(bar_widget(screen, "daycounter")),
      titans{per_direction([&](const direction& d) { return map_widget(screen, options, map_widgets_of(d).titan); })},
      explosions{
          per_direction([&](const direction& d) { return map_widget(screen, options, map_widgets_of(d).marker); })},
      arrows{screen.find("arrow1"), screen.find("arrow2"), screen.find("arrow3"), screen.find("arrow4")},
      notification(map_widget(screen, options, "notification")),
      mapskin(map_widget(screen, options, "mapskin")),
      mapskinbottom(map_widget(screen, options, "mapskinbottom")),
      g_(g),
      screen_(screen),
      options_(std::move(options)),
      tick_(g, *this) {
    // While no time can be had the game waits: nothing under the loading
    // image may be pressed.
    if (loading != nullptr) loading->style().blocks_clicks = true;
}

void puppeteer::start() {
    statestore& s = g_.store;
    if (options_.hides_pointers_and_notification) {
        for (auto* arrow : arrows) show(arrow, false);
        show(notification, false);
    }
    if (options_.hides_first_pointer) show(arrows[0], false);
    if (options_.steps_tutorial_back) s.addInt("tutorialstep", -1);
    if (s.getInt("firstboot") == 1) show(loading, false);
    screen_.start(GetRequest(g_.os.settings.time_endpoint));
    if (s.getInt("firstboot") == 0 && s.getInt("firstbootwithinternet") == 0) {
        show(loading, true);
        start_tutorial();
    } else if (s.getInt("firstboot") == 1) {
        g_.os.log.info("normal boot");
    }
    for (auto* titan : titans) show(titan, false);
    for (auto* explosion : explosions) show(explosion, false);
    if (is_new_game(s)) set_up_new_game(s, g_.os.random);
    refresh_counters();
    refresh_stability();
    screen_.start(onCoroutine());
    write(Date, "loading...");
    if (s.getInt("christmasmap2020") == 1) {
        if (mapskin != nullptr) mapskin->set_picture("christmasmap2020");
        if (mapskinbottom != nullptr) mapskinbottom->set_picture("christmasmap2020bottom");
    }
    g_.os.log.info("KROOK" + std::to_string(s.getInt("tutorialstep")));
    if (s.getInt("tutorialstep") <= 8) start_tutorial();
}

void puppeteer::start_tutorial() {
    if (options_.tutorial) screen_.start(options_.tutorial(*this));
}

void puppeteer::update(float /*seconds*/) {
    // Every screen with the clock writes the frame's line, whether or not it
    // shows the map; the resource bar follows the tick, the rest comes from
    // the layout.
    platform::log& log = g_.os.log;
    if (log.keeps(platform::log_level::debug)) log.debug("kek3");
    if (options_.display) options_.display(*this);
}

engine::sequence puppeteer::GetRequest(std::string uri) {
    // A named awaiter: g++ 12 mishandles a temporary one when the screen is
    // left while the request is in flight.
    engine::http_get request{uri, {}};
    const platform::http_response response = co_await request;
    const std::size_t slash = uri.find_last_of('/');
    const std::string prefix = slash == std::string::npos ? uri : uri.substr(slash + 1);
    if (!response.received) {
        show(loading, true);
        g_.os.log.info(prefix + ": Error: " + response.error);
        co_return;
    }
    g_.os.log.info(prefix + ":\nReceived: " + response.body);
    const time_answer answer = response.body_over_cap || response.body_off_length
                                   ? time_answer{std::nullopt, time_answer_fault::incomplete_body}
                                   : read_time_answer(response.body);
    if (!answer.minute) {
        // A refused answer is a failed fetch; each kind is logged once until
        // an answer is taken again, so a wild endpoint does not flood the log.
        show(loading, true);
        const auto kind = static_cast<std::size_t>(answer.fault);
        if (!refusals_logged_[kind]) {
            refusals_logged_[kind] = true;
            g_.os.log.info(prefix + ": Error: " + std::string(time_answer_fault_text(answer.fault)));
        }
        co_return;
    }
    refusals_logged_.reset();
    g_.store.setInt("epochminutes", *answer.minute);
    show(loading, false);
    g_.store.setInt("firstbootwithinternet", 1);
}

engine::sequence puppeteer::onCoroutine() {
    bool first = true;
    for (;;) {
        if (!first) tick_.body();
        first = false;
        if (!continueCoroutine) co_return;
        g_.os.log.info("OnCoroutine: " + seconds_text(g_.host.now()));
        screen_.start(GetRequest(g_.os.settings.time_endpoint));
        co_await engine::wait_seconds{1.0};
    }
}

void puppeteer::show_date(std::int32_t epochminutes) {
    write(Date, std::to_string(epochminutes));
}

void puppeteer::refresh_counters() {
    const statestore& s = g_.store;
    write(foodcounter, std::to_string(s.getInt("food")));
    write(woodcounter, std::to_string(s.getInt("wood")));
    write(steelcounter, std::to_string(s.getInt("steel")));
    write(prismcounter, std::to_string(s.getInt("prism")));
    write(manpowercounter, std::to_string(s.getInt("manpower")) + "\nmanpower");
    write(daycounter, "Day " + std::to_string(s.getInt("day")));
}

void puppeteer::refresh_stability() {
    write(stabilitycounter, std::to_string(g_.store.getInt("stabilityextended")) + "%\nstability");
}

}  // namespace durnhollow
