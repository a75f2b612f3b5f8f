#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/game_runtime.h"
#include "app/play_recorder.h"
#include "app/window/store_opening.h"
#include "app/window/window_options.h"
#include "app/window/window_services.h"
#include "platform/log.h"
#include "platform/real/backup_keeper.h"
#include "platform/real/sqlite_store.h"
#include "platform/result.h"
#include "platform/settings.h"

namespace durnhollow {

// The game the window shows, from the saved game to its first screen: the
// store, its backups, the real services, the recording when one is asked
// for, and the runtime with the screen opened. It needs neither the window
// nor the video, so it is built on a thread of its own while the window
// opens, which is mostly waiting on the display and the GL driver.
class game_start {
public:
    game_start(const platform::settings& settings, const window_options& options, platform::log& log,
               std::filesystem::path resources, std::string first_screen);
    game_start(const game_start&) = delete;
    game_start& operator=(const game_start&) = delete;

    // Builds it all, once; ask decides about a damaged saved game. A failure
    // is the message for the player; one who chose to quit rather than
    // restore leaves declined() set and an outcome only for the log.
    platform::result build(const store_opening::ask_function& ask);
    bool declined() const { return declined_; }

    static std::filesystem::path store_file_in(const std::filesystem::path& data_dir);

    // Set once build succeeded. Destroyed in the reverse order: the runtime
    // before the services it runs on, the store last.
    std::unique_ptr<platform::sqlite_store> store;
    std::unique_ptr<platform::backup_keeper> backups;
    std::unique_ptr<window_services> world;
    std::ofstream record_out;
    std::unique_ptr<play_recorder> recorder;
    std::unique_ptr<game_runtime> runtime;

private:
    const platform::settings& settings_;
    const window_options& options_;
    platform::log& log_;
    const std::filesystem::path resources_;
    const std::string first_screen_;
    bool declined_ = false;
};

}  // namespace durnhollow
