/*
 * Registers the "open" and "back" actions on a screen. open() writes the current screen's name
 * into a component kept by the host before it loads the forecast, and back() reads that name to
 * choose where to return.
 */
#include "forecast/forecastbuttonhandler.h"

#include <array>
#include <memory>

#include "engine/handler_actions.h"
#include "state/screennames.h"

namespace durnhollow {

namespace {

constexpr std::array<engine::handler_action<forecastbuttonhandler>, 2> actions = {{
    {"open", &forecastbuttonhandler::open},
    {"back", &forecastbuttonhandler::back},
}};

constexpr const char* origin_tag = "forecastorigin";

// The screen "What's next" was opened from.
struct forecast_origin final : engine::component {
    std::string screen;
};

}  // namespace

forecastbuttonhandler::forecastbuttonhandler(game& g, engine::screen& screen) : g_(g) {
    engine::register_actions<forecastbuttonhandler>(screen, "forecastbuttonhandler", *this, actions);
}

void forecastbuttonhandler::open(const std::string&) {
    auto* origin = dynamic_cast<forecast_origin*>(g_.host.find_kept(origin_tag));
    if (origin == nullptr)
        origin = &dynamic_cast<forecast_origin&>(g_.host.keep(origin_tag, std::make_unique<forecast_origin>()));
    const engine::screen* here = g_.host.current();
    // The name must be taken before the load changes the screen. Opened from the forecast itself,
    // or with no current screen, the origin becomes empty and back() goes to the main screen.
    origin->screen = here != nullptr && here->name() != screen_names::forecast ? here->name() : std::string();
    g_.host.load_screen(std::string(screen_names::forecast));
}

void forecastbuttonhandler::back(const std::string&) {
    const auto* origin = dynamic_cast<const forecast_origin*>(g_.host.find_kept(origin_tag));
    // An origin the host has no screen for also falls back to the main screen.
    const bool known = origin != nullptr && !origin->screen.empty() && g_.host.has_screen(origin->screen);
    g_.host.load_screen(known ? origin->screen : std::string(screen_names::main));
}

}  // namespace durnhollow
