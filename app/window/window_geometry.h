#pragma once
#include <string>
#include <vector>

#include "platform/window_settings.h"

namespace durnhollow {

// One display's bounds on the desktop, in screen units.
struct display_bounds {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Where the window opens and what it remembers as it closes: its size and
// place while windowed, and whether it was full screen.
struct window_geometry {
    static constexpr int default_width = 450;
    static constexpr int default_height = 800;

    int width = default_width;
    int height = default_height;
    bool placed = false;  // false: centred on the first display
    int x = 0;
    int y = 0;
    bool fullscreen = false;

    // The remembered window, made to fit the displays there are now: a value
    // that cannot be read, or a size bigger than every display, falls back
    // to the default with a warning; a place on a display that is gone opens
    // centred. An empty display list checks nothing.
    static window_geometry remembered(const platform::window_settings& saved,
                                      const std::vector<display_bounds>& displays, std::vector<std::string>& warnings);
    // As the settings file keeps it; read back by remembered().
    platform::window_settings saved() const;

    bool operator==(const window_geometry&) const = default;
};

}  // namespace durnhollow
