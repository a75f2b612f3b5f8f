#pragma once
#include "engine/sequence.h"

namespace durnhollow {

class puppeteer;

// The tutorial sequence of a screen with a puppeteer. The scripted tutorial
// is not written yet; until then it ends at once.
engine::sequence startgame(puppeteer& view);

}  // namespace durnhollow
