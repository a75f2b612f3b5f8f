/*
 * The constructor places the song's player under its tag, and start finds it again by that tag, so
 * the component itself holds no pointer to it.
 */
#include "ui/mainscreensong.h"

#include "state/statestore.h"
#include "ui/Music.h"
#include "ui/musicscript.h"
#include "ui/musictracks.h"

namespace durnhollow {

mainscreensong::mainscreensong(game& g) : g_(g) {
    place_music(g.host, g.os.audio, music_tracks::oldsong_tag, music_tracks::oldsong);
}

void mainscreensong::start() {
    if (g_.store.getInt("tutorialstep") <= 8 || musicscript::musicplay(g_.host) != nullptr) return;
    if (Music* song = find_music(g_.host, music_tracks::oldsong_tag)) song->PlayMusic();
}

}  // namespace durnhollow
