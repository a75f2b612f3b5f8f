/*
 * Assembles the game in dependency order inside build(): the store is opened or restored, backups
 * and services are set up on it, a recorder is put in between when asked for, and the runtime is
 * made last. The house panel is handed to the runtime's host before the saved game is loaded and
 * the first screen opened. The first step that fails returns at once, leaving whatever was built
 * by then in the members.
 */
#include "app/window/game_start.h"

#include <utility>

#include "platform/real/settings_loader.h"
#include "platform/real/system_device_clock.h"
#include "widgets/house_panel.h"

namespace durnhollow {

game_start::game_start(const platform::settings& settings, const window_options& options, platform::log& log,
                       std::filesystem::path resources, std::string first_screen)
    : settings_(settings),
      options_(options),
      log_(log),
      resources_(std::move(resources)),
      first_screen_(std::move(first_screen)) {}

std::filesystem::path game_start::store_file_in(const std::filesystem::path& data_dir) {
    return data_dir / "durnhollow.db";
}

platform::result game_start::build(const store_opening::ask_function& ask) {
    const std::filesystem::path data_dir = platform::data_dir_of(settings_);
    store_opening::opened found = store_opening::open(store_file_in(data_dir), data_dir / "backups",
                                                      platform::system_device_clock().unix_seconds(), &log_, ask);
    if (!found.store) {
        // A declined restore passes its outcome on as it is; other failures get the opening words
        // the player reads.
        declined_ = found.declined;
        if (declined_) return found.outcome;
        return platform::result::failure("The game cannot start: " + found.outcome.error);
    }
    store = std::move(found.store);
    // At the start and every hour of play, on a thread of its own.
    backups = std::make_unique<platform::backup_keeper>(store_file_in(data_dir), data_dir / "backups", log_);

    world = std::make_unique<window_services>(settings_, log_, *store, resources_);
    // A recording sees the game's services and store through its wrappers.
    if (options_.record_file) {
        // An existing file of that name is emptied here, before the runtime is made.
        record_out.open(*options_.record_file, std::ios::binary | std::ios::trunc);
        if (!record_out)
            return platform::result::failure("The game cannot write its recording to " + *options_.record_file);
        recorder = std::make_unique<play_recorder>(world->services, record_out);
    }
    runtime = std::make_unique<game_runtime>(
        recorder ? recorder->services() : world->services, recorder ? recorder->store(*store) : *store,
        game_runtime::options{.checking = key_checking::lenient, .debug_first_wave = options_.debug_first_wave});
    // The host gets a bare pointer: recorder is declared before runtime, so it is destroyed after
    // it.
    if (recorder) runtime->host().set_input_listener(recorder.get());
    runtime->host().keep(house_panel::tag,
                         std::make_unique<house_panel>(runtime->host(), world->adverts, world->review));
    if (auto opened = runtime->open(); !opened)
        return platform::result::failure("The saved game cannot be read: " + opened.error);
    world->notifications.show_missed(world->clock.unix_seconds());
    // Written ahead of open_screen, so this entry precedes anything the opening itself adds to the
    // recording.
    if (recorder) recorder->write({"open", {}, first_screen_});
    if (!runtime->open_screen(first_screen_))
        return platform::result::failure("The game has no screen named \"" + first_screen_ + "\"");
    return platform::result::success();
}

}  // namespace durnhollow
