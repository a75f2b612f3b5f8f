#pragma once
#include <string>

#include "engine/component.h"
#include "engine/screen.h"
#include "politics/decreetable.h"
#include "politics/eventtable.h"
#include "state/game.h"

namespace durnhollow {

// The decisions screen's answers: the day's event and the six decrees. It
// checks costs and thresholds but not whether the day's event or a decree
// was already done: the panel disables those buttons.
//
// Names the game has always used: decisionbuttonhandler, eventdecision, decision.
class decisionbuttonhandler : public engine::component {
public:
    decisionbuttonhandler(game& g, engine::screen& screen);

    void eventdecision(const std::string& text);
    void decision(const std::string& text);

private:
    void apply(const event_outcome& outcome);
    bool stability_allows(std::int32_t at_least);
    bool resources_suffice() const;

    void stability_decree(const decree_table::stability_decree& decree);
    void repair_walls();
    void research_gamble();
    void sixth();

    game& g_;
};

}  // namespace durnhollow
