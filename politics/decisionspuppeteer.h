#pragma once
#include <array>
#include <cstdint>

#include "engine/component.h"
#include "engine/screen.h"
#include "engine/shown_text.h"
#include "engine/widget.h"
#include "politics/eventtable.h"
#include "state/game.h"

namespace durnhollow {

// The decisions panel: the day's event with its two answers, and the six
// decrees with the ideology's own sixth. It disables what has been done and
// never enables it again while the screen is open. It changes one key: the
// riots event takes its stability the first time it is shown.
//
// Names the game has always used: decisionspuppeteer and the widget fields below.
class decisionspuppeteer : public engine::component {
public:
    decisionspuppeteer(game& g, engine::screen& screen);

    void update(float seconds) override;

    engine::widget* eventdesc;
    engine::widget* option1text;
    engine::widget* option2text;
    engine::widget* option1;
    engine::widget* option2;
    std::array<engine::widget*, 6> decisions;  // decision1 ... decision6
    engine::widget* decision6text;
    engine::widget* Collectivism;
    engine::widget* Democracy;
    engine::widget* Monarchy;
    // Our own: what the decrees' thresholds and costs are judged on, and why
    // the sixth would now do nothing.
    engine::widget* decisionsstatus;
    engine::widget* decision6reason;

private:
    void show_event();
    void show_decrees();

    game& g_;
    // Composed again only when the event shown or the numbers change.
    engine::shown_text<const event_row*> event_text_{eventdesc};
    engine::shown_text<const event_row*> option1_text_{option1text};
    engine::shown_text<const event_row*> option2_text_{option2text};
    engine::shown_text<std::int32_t, std::int32_t, std::int32_t, std::int32_t> status_{decisionsstatus};
};

}  // namespace durnhollow
