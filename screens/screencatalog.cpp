#include "screens/screencatalog.h"

#include "screens/mainscreen.h"

namespace durnhollow {

void register_screens(engine::host& host, game& g) {
    host.register_screen("SampleScene 1", [&g](engine::screen& s) { build_main_screen(s, g); });
}

}  // namespace durnhollow
