#include "ui/tutorial.h"

#include "clock/puppeteer.h"

namespace durnhollow {

engine::sequence startgame(puppeteer& /*view*/) { co_return; }

}  // namespace durnhollow
