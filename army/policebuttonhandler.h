#pragma once
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/screen.h"
#include "engine/widget.h"
#include "state/game.h"

namespace durnhollow {

// Sends military police on six hours' duty towards one direction.
//
// Names the game has always used: policebuttonhandler, command and the fields
// below.
class policebuttonhandler : public engine::component {
public:
    policebuttonhandler(game& g, engine::screen& screen);

    // The argument names no choice: the panel has one order.
    void command(const std::string& text);

    engine::widget* m_Dropdown;
    std::int32_t m_DropdownValue = 0;
    engine::widget* policeamountbox;
    std::int32_t policeamount = 0;

private:
    game& g_;
};

}  // namespace durnhollow
