#pragma once
#include <string>

#include "platform/audio.h"

namespace durnhollow {

// An order button's sound: made with its handler, played after every press,
// and destroyed by a refused order, so that the button stays silent until its
// screen is loaded again.
class button_sound {
public:
    button_sound(platform::audio& audio, const std::string& name);
    ~button_sound();
    button_sound(const button_sound&) = delete;
    button_sound& operator=(const button_sound&) = delete;

    void play();
    void refuse();

    platform::sound_id id() const { return id_; }

private:
    platform::audio& audio_;
    platform::sound_id id_;
};

}  // namespace durnhollow
