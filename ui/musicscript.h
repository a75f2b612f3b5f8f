#pragma once
#include <string>

#include "engine/component.h"
#include "platform/audio.h"
#include "state/game.h"

namespace durnhollow {

// The background-music keeper. After the tutorial the first keeper placed is
// kept across screen changes and plays on; every keeper a later screen brings
// goes at once, so the music neither restarts nor doubles. While the tutorial
// runs, a keeper silences and removes its music object, leaving the
// tutorial's own tracks alone.
//
// Names the game has always used: musicscript, musicplay, myself.
class musicscript : public engine::component {
public:
    musicscript(game& g, const std::string& track);
    ~musicscript() override;
    musicscript(const musicscript&) = delete;
    musicscript& operator=(const musicscript&) = delete;

    void update(float seconds) override;

    // The keeper a screen brings with it: what a keeper does when created.
    static void place(game& g, const std::string& track);
    // The kept keeper, or null: none yet, or the last one removed itself.
    static musicscript* musicplay(engine::host& host);

    platform::sound_id source() const { return myself; }

private:
    // While the tutorial runs: silence the music object and remove it.
    void silence();

    game& g_;
    platform::sound_id myself;
    bool silenced_ = false;
};

}  // namespace durnhollow
