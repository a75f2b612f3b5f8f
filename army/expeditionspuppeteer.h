#pragma once
#include "engine/component.h"
#include "engine/screen.h"
#include "engine/widget.h"
#include "state/game.h"

namespace durnhollow {

// The expeditions panel: each report box shows its stored report once the
// expedition that wrote it is back, and keeps what it showed until then.
//
// Names the game has always used: expeditionspuppeteer and the label fields below.
class expeditionspuppeteer : public engine::component {
public:
    expeditionspuppeteer(game& g, engine::screen& screen);

    void update(float seconds) override;

    engine::widget* expedition1report;
    engine::widget* expedition2report;
    engine::widget* expedition3report;

private:
    game& g_;
};

}  // namespace durnhollow
