#pragma once
#include <array>

#include "engine/component.h"
#include "engine/screen.h"
#include "engine/widget.h"
#include "state/game.h"

namespace durnhollow {

// The politics panel, every frame: which ideology can still be chosen and how
// long is left to choose, the scouts at home, whether a reclaim can be sent,
// and the one conscription level that can be taken next.
//
// Names the game has always used: politicspuppeteer and the widget fields below;
// the emblems, the scroll and `reclaimstatus` are the screen's own.
class politicspuppeteer : public engine::component {
public:
    politicspuppeteer(game& g, engine::screen& screen);

    void update(float seconds) override;

    engine::widget* Collectivism;
    engine::widget* Democracy;
    engine::widget* Monarchy;
    engine::widget* tenminwarning;
    engine::widget* scoutinglegion;
    engine::widget* wallreclaim;
    engine::widget* decisions;
    engine::widget* one;
    engine::widget* two;
    engine::widget* three;
    engine::widget* four;
    engine::widget* five;

    std::array<engine::widget*, 3> emblems;  // in the order of the ideology table
    engine::widget* decisionsscroll;
    engine::widget* reclaimstatus;

private:
    // Our own: why a conscription press would now do nothing, and the field
    // whose scouts a reclaim would send.
    engine::widget* conscriptionreason_;
    engine::widget* reclaimamount_;
    game& g_;
};

}  // namespace durnhollow
