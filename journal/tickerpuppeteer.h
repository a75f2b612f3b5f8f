#pragma once
#include <optional>

#include "engine/component.h"
#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// The map's own news, beside the game's toasts (which it never touches): what
// the journal heard while playing shows as one line at the top of the map
// for a few seconds, one after the other, and the Journal button counts it
// until the journal is opened. The button opens once the tutorial is over.
//
// Widgets: journalticker (its text: journaltickertext), journalbutton, journalcount (its plate: journalbadge).
class tickerpuppeteer : public engine::component {
public:
    static constexpr float seconds_shown = 4.0f;

    tickerpuppeteer(game& g, engine::screen& screen);

    void start() override;
    void update(float seconds) override;

private:
    game& g_;
    engine::widget* ticker_;
    engine::widget* ticker_text_;
    engine::widget* button_;
    engine::widget* badge_;
    engine::widget* count_;
    float left_ = 0.0f;  // seconds the shown line still stays
};

}  // namespace durnhollow
