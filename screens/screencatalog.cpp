#include "screens/screencatalog.h"

#include "screens/mainscreen.h"
#include "state/screennames.h"

namespace durnhollow {

void register_screens(engine::host& host, game& g) {
    host.register_screen(std::string(screen_names::main), [&g](engine::screen& s) { build_main_screen(s, g); });
}

}  // namespace durnhollow
