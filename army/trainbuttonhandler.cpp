/*
 * Starts a training run when its kind is idle and the stores cover the cost: it pays, raises the
 * kind's training flag and stores the finishing minute, which training_completions later acts on.
 * press is the registered action; it calls train and then audio.play(), whether or not train
 * accepted the order.
 */
#include "army/trainbuttonhandler.h"

#include <array>

#include "army/trainingtable.h"
#include "core/saturating.h"
#include "engine/handler_actions.h"
#include "feedback/localnotification.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

constexpr std::array<engine::handler_action<trainbuttonhandler>, 1> actions = {{
    {"train", &trainbuttonhandler::press},
}};

}  // namespace

trainbuttonhandler::trainbuttonhandler(game& g, engine::screen& screen) : audio(g.os.audio, "trainbutton"), g_(g) {
    engine::register_actions<trainbuttonhandler>(screen, "trainbuttonhandler", *this, actions);
}

void trainbuttonhandler::press(const std::string& text) {
    train(text);
    audio.play();
}

void trainbuttonhandler::train(const std::string& text) {
    const training_kind* kind = find_training_kind(text);
    if (kind == nullptr) return;
    statestore& s = g_.store;
    // The tick adds one batch per run, so a second order during a run would
    // pay for troops that never come.
    if (s.getInt(kind->training) == 1) return audio.refuse();
    // The whole price is checked before anything is paid, so being short of steel leaves the food
    // untouched.
    for (const auto& [resource, amount] : kind->costs) {
        if (amount != 0 && s.getInt(resource) < amount) return audio.refuse();
    }
    for (const auto& [resource, amount] : kind->costs) {
        if (amount != 0) s.setInt(resource, s.getInt(resource) - amount);
    }
    s.setInt(kind->training, 1);
    const std::int32_t run_minutes = training_run_minutes(s.getInt("trainingdevices") == 1);
    // Ordered at minute 1000, the run is due at 1240, or at 1180 with the training devices.
    s.setInt(kind->trainingtime, saturating_add(s.getInt("epochminutes"), run_minutes));
    sendnotification(g_, "Training Completed", std::string(kind->trained), run_minutes);
}

}  // namespace durnhollow
