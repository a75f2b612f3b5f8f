#pragma once
#include <string>

#include "platform/advert_listener.h"

namespace platform {

// An advertising service with rewarded adverts. Everything it has to say,
// failures included, reaches the listener as a callback; poll() delivers
// those that are due.
class adverts {
public:
    virtual ~adverts() = default;
    virtual void initialize(const std::string& game_id) = 0;
    // The one listener; null stops the callbacks (a listener going away
    // must say so, since the service outlives it).
    virtual void set_listener(advert_listener* listener) = 0;
    virtual advert_listener* listener() const = 0;
    virtual bool is_ready(const std::string& placement) const = 0;
    virtual void show(const std::string& placement) = 0;
    // Called between frames with the seconds since the app started.
    virtual void poll(double now) = 0;
};

}  // namespace platform
