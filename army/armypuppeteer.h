#pragma once
#include <array>
#include <string>
#include <vector>

#include "army/trainingtable.h"
#include "engine/component.h"
#include "engine/screen.h"
#include "engine/shown_text.h"
#include "engine/widget.h"
#include "state/game.h"
#include "state/statestore.h"

namespace durnhollow {

// The panel's labels beside a training button, named after the kind: what a
// batch costs in one resource ("militarypolicefoodcost") and how long it
// trains ("militarypoliceruntime").
inline std::string training_cost_widget(const training_kind& k, const training_cost& c) {
    return std::string(k.action) + std::string(c.resource.name()) + "cost";
}
inline std::string training_time_widget(const training_kind& k) {
    return std::string(k.action) + "runtime";
}

// The army panel: troops at home, the training buttons' captions, the guards
// on every wall and the details of the wall chosen in `walldropdown`.
//
// Names the game has always used: armypuppeteer and the widget fields below.
class armypuppeteer : public engine::component {
public:
    armypuppeteer(game& g, engine::screen& screen);

    void update(float seconds) override;

    engine::widget* walldropdown;
    engine::widget* currentlyherestationaryguards;
    engine::widget* trainmilitarypolice;
    engine::widget* trainscoutinglegion;
    engine::widget* trainstationaryguard;
    engine::widget* militarypoliceavailable;
    engine::widget* scoutinglegionavailable;
    engine::widget* stationaryguardavailable;
    engine::widget* guardsnorth;
    engine::widget* guardseast;
    engine::widget* guardssouth;
    engine::widget* guardswest;
    engine::widget* enroute;

private:
    void show_order_reasons(const statestore& s);

    // Beside each training button: its costs, warned while the stores
    // cannot pay them, and the time a run takes.
    struct cost_label {
        engine::widget* label;
        training_cost cost;
    };
    std::array<std::vector<cost_label>, training_kinds.size()> costs_;
    std::array<engine::widget*, training_kinds.size()> run_times_{};
    // Counts composed again only when they change: the guards on each wall,
    // the troops of each kind, and each button's caption (training or not,
    // the run's end, the minute).
    std::array<engine::shown_text<std::int32_t>, 4> wall_guards_{};
    std::array<engine::shown_text<std::int32_t>, training_kinds.size()> available_{};
    std::array<engine::shown_text<bool, std::int32_t, std::int32_t>, training_kinds.size()> captions_{};
    // The orders' fields, and why a press would now do nothing with what
    // they hold.
    engine::widget* guard_wall_;
    engine::widget* guard_amount_;
    engine::widget* guard_reason_;
    engine::widget* scout_amount_;
    engine::widget* scout_reason_;
    game& g_;
};

}  // namespace durnhollow
