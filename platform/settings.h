#pragma once
#include <filesystem>
#include <string>

#include "platform/interface_scale.h"
#include "platform/log.h"
#include "platform/notification_settings.h"
#include "platform/time_port.h"
#include "platform/volume_settings.h"
#include "platform/window_settings.h"

namespace platform {

// The app's settings: read from the settings file, then overridden by the
// command line.
struct settings {
    std::string time_endpoint =
        "http://127.0.0.1:" + std::to_string(default_time_port) + "/time/minutes-since-unix-epoch.php";
    std::filesystem::path data_dir;  // empty: the XDG data folder
    std::string community_link = "https://chat.durnhollow.invalid/invite";
    std::string tutorial_video_link = "https://video.durnhollow.invalid/tutorial";
    std::string store_page_link = "https://store.durnhollow.invalid/durnhollow";
    std::string advert_game_id = "durnhollow-desktop";
    log_level terminal_log_level = log_level::warning;
    volume_settings volume;
    window_settings window;               // saved by the window as it closes
    notification_settings notifications;  // as written; the game reads them
    // As written: the window reads it, falling back from a scale it has not.
    std::string interface_scale;
    // The settings file they were read from (whether or not it exists yet):
    // the volumes set in the game are saved back to it.
    std::filesystem::path file;
};

}  // namespace platform
