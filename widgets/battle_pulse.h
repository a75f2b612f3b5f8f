#pragma once
#include "engine/component.h"
#include "engine/screen.h"
#include "engine/widget.h"

namespace durnhollow {

// Makes a battle marker throb while it is shown: it swells and shrinks back
// by tweens, one after the other. Hidden, it goes back to its own size at the
// end of the beat and asks for no more drawing.
class battle_pulse : public engine::component {
public:
    battle_pulse(engine::screen& screen, engine::widget& marker);

    void update(float seconds) override;
    // Shown, its beats follow each other without a pause in the frames.
    bool animating() const override;

private:
    engine::screen& screen_;
    engine::widget& marker_;
    float until_next_ = 0.0f;
    bool swelling_ = true;
};

}  // namespace durnhollow
