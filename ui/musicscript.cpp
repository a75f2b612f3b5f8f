#include "ui/musicscript.h"

#include <memory>

#include "state/statestore.h"
#include "ui/Music.h"
#include "ui/musictracks.h"

namespace durnhollow {

namespace {

// The tag the one surviving keeper is kept under.
const std::string keeper_tag = "musicscript";

bool tutorial_running(const statestore& s) {
    return s.getInt("tutorialstep") <= 8;
}

}  // namespace

musicscript::musicscript(game& g, const std::string& track)
    : g_(g), myself(g.os.audio.create_source("musicscript", track, true)) {}

musicscript::~musicscript() {
    if (!silenced_) g_.os.audio.destroy(myself);
}

musicscript* musicscript::musicplay(engine::host& host) {
    auto* kept = dynamic_cast<musicscript*>(host.find_kept(keeper_tag));
    return kept != nullptr && !kept->removed() ? kept : nullptr;
}

void musicscript::place(game& g, const std::string& track) {
    auto keeper = std::make_unique<musicscript>(g, track);
    if (tutorial_running(g.store)) {
        // Its removal leaves musicplay empty: the first keeper after the
        // tutorial is the one that survives.
        keeper->silence();
        return;
    }
    if (musicplay(g.host) != nullptr) return;  // the kept one plays on; this one goes
    musicscript& kept = static_cast<musicscript&>(g.host.keep(keeper_tag, std::move(keeper)));
    // Its music takes over: the tutorial's tracks and the main screen's own
    // song stop, so that two tracks never play at once.
    for (const char* tag : {"Music", "Music2", "Music3", music_tracks::oldsong_tag}) {
        if (Music* player = find_music(g.host, tag)) player->StopMusic();
    }
    g.os.audio.play(kept.myself);
}

void musicscript::update(float /*seconds*/) {
    // A new game after a reset brings the tutorial back.
    if (!removed() && tutorial_running(g_.store)) {
        silence();
        remove();
    }
}

void musicscript::silence() {
    if (silenced_) return;
    platform::audio& audio = g_.os.audio;
    audio.pause(myself);
    audio.stop(myself);
    audio.destroy(myself);
    silenced_ = true;
}

}  // namespace durnhollow
