#pragma once
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/screen.h"
#include "engine/widget.h"
#include "platform/audio.h"
#include "state/game.h"

namespace durnhollow {

// The army screen's orders: guards to a wall, scouts on an expedition. Its
// widgets are the screen's, looked up by name; a screen without one of them
// refuses the order that needs it.
//
// Names the game has always used: armybuttonhandler, command and the fields
// below.
class armybuttonhandler : public engine::component {
public:
    armybuttonhandler(game& g, engine::screen& screen);
    ~armybuttonhandler() override;
    armybuttonhandler(const armybuttonhandler&) = delete;
    armybuttonhandler& operator=(const armybuttonhandler&) = delete;

    void command(const std::string& text);

    engine::widget* m_Dropdown;
    std::string m_Message;
    std::int32_t m_DropdownValue = 0;
    engine::widget* scoutinglegionamount;
    engine::widget* scoutinglegiondistance;
    engine::widget* guard_Dropdown;
    engine::widget* stationaryguardamount;
    std::int32_t guard_DropdownValue = 0;
    platform::sound_id audio;

private:
    void moveguards();
    void expedition();

    game& g_;
};

}  // namespace durnhollow
