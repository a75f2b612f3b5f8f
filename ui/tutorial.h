#pragma once
#include "engine/sequence.h"

namespace durnhollow {

class puppeteer;

// The tutorial sequence of a screen with a puppeteer: it plays the stored
// stage ("tutorialstep") from its first step, with its texts, waits, pointers,
// tab buttons, music and the first titan wave, and ends when the stage is
// not one it plays on. Leaving the screen ends it; the next screen plays the
// stage again from its beginning.
//
// Names the game has always used: startgame.
engine::sequence startgame(puppeteer& view);

}  // namespace durnhollow
