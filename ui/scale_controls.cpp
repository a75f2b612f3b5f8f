/*
 * Connects the button's "next" action to the settings store and keeps the caption in step with it.
 * A press asks the platform for the scale after the stored one, saves it and redraws the caption.
 * The caption is read from the store both at start and after a press, so the class holds no scale
 * of its own.
 */
#include "ui/scale_controls.h"

#include <array>

#include "engine/handler_actions.h"
#include "feedback/Toast.h"
#include "platform/interface_scale.h"

namespace durnhollow {

namespace {

constexpr std::array<engine::handler_action<scale_controls>, 1> actions = {{
    {"next", &scale_controls::next},
}};

}  // namespace

scale_controls::scale_controls(game& g, engine::screen& screen) : g_(g), screen_(screen) {
    engine::register_actions<scale_controls>(screen, "scale_controls", *this, actions);
}

void scale_controls::start() {
    show();
}

std::string scale_controls::caption(int percent) {
    return "Text size " + std::to_string(percent) + "%";
}

void scale_controls::next(const std::string&) {
    platform::settings_store& settings = g_.os.settings_store;
    const int scale = platform::next_interface_scale(settings.interface_scale());
    // A failed save is logged and toasted but does not return early, so show() below still runs.
    if (const platform::result saved = settings.save_interface_scale(scale); !saved) {
        g_.os.log.warning("The text size could not be saved: " + saved.error);
        toast(g_, "The text size could not be saved for next time: " + saved.error);
    }
    show();
}

void scale_controls::show() {
    if (engine::widget* b = screen_.need(std::string(button)))
        b->set_text(caption(g_.os.settings_store.interface_scale()));
}

}  // namespace durnhollow
