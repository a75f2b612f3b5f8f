#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/result.h"

namespace durnhollow {

// The window's own command-line flags, read from what the settings loader
// left over.
struct window_options {
    std::string screenshot_file;       // empty: no timed screenshot
    double screenshot_after = 3.0;     // seconds after start
    std::optional<double> quit_after;  // seconds after start
    bool first_frame_exit = false;     // leave once the first frame is on screen
    bool debug_first_wave = false;     // developers: the first titan wave comes at once, as the tutorial's
    std::string widget_boxes_file;     // empty: F10 writes no widget boxes
    // Without a window: the game as one line to this file ("-": standard
    // output), or a game read back from one.
    std::optional<std::string> export_file;
    std::optional<std::string> import_file;
    // Every input of the game written down as it plays, to be replayed.
    std::optional<std::string> record_file;
    // Without a window: a damaged saved game replaced by its newest sound backup.
    bool restore_latest = false;

    // Fails on an unknown flag or a bad value, naming it.
    static platform::result parse(const std::vector<std::string>& args, window_options& out);
    // Usage lines for the flags above.
    static std::string help();
};

}  // namespace durnhollow
