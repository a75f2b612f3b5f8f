#pragma once
#include "engine/key.h"

namespace engine {

class screen;

// An object kept across screens that answers some keys before the screen
// does (a panel drawn over whatever screen is up). True when it took the key.
class key_listener {
public:
    virtual ~key_listener() = default;
    virtual bool on_key(screen& s, key k) = 0;
    // While true (a full-screen advert is up), it alone of the listeners is
    // asked: no other panel opens over it.
    virtual bool holds_keys() const { return false; }
};

}  // namespace engine
