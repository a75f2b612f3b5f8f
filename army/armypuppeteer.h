#pragma once
#include <array>

#include "engine/component.h"
#include "engine/screen.h"
#include "engine/widget.h"
#include "state/game.h"

namespace durnhollow {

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
    game& g_;
};

}  // namespace durnhollow
