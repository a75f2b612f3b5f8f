#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/driver/log_digest.h"
#include "app/game_runtime.h"
#include "app/play_recorder.h"
#include "engine/widget.h"
#include "feedback/notificationrules.h"
#include "platform/fake/fake_platform.h"
#include "platform/fake/memory_persistence.h"
#include "platform/persistence.h"
#include "platform/real/zlib_save_codec.h"

namespace durnhollow {

// Plays the game headless from a script: fakes for the outside world, a
// virtual clock, and the store in memory or in a store file.
class script_driver {
public:
    struct options {
        std::uint32_t seed = 1;
        std::optional<std::filesystem::path> store_file;
        // Where to record the run, so that `replay` can play it again.
        std::optional<std::filesystem::path> record_file = {};
    };

    script_driver(options opts, std::ostream& out);
    ~script_driver();

    // Runs every line; the exit status: 0, 1 when the store cannot be opened,
    // 2 for a bad line (the run stops there) or a failed save (at the end).
    int run(std::istream& in);

    // The same run one line at a time, for a program that makes its lines as
    // it goes (the random player): start (false: the store cannot be
    // opened), each line (its number for messages; 0 goes on, 2 stops the
    // run), then finish (run's status).
    bool start();
    int play_line(std::string line, int number);
    int finish();
    // The game between lines; only after a successful start.
    game_runtime& game() { return *runtime_; }

    // The commands a script may use, as --help lists them (wrapped to width).
    static std::string commands_help(std::size_t width = 80);

    // Plays a recording again and prints how it went; the status as
    // replayer's (0: identical).
    static int replay(const std::filesystem::path& recording, std::ostream& out);

private:
    // One line of the script is "name arguments": the row that runs it and
    // what --help says of its arguments. False when the line is malformed
    // (already reported).
    struct command {
        std::string_view name;
        std::string_view usage;  // empty: the command takes no argument
        bool (script_driver::*run)(const std::string& rest, const std::string& line);
    };
    static const std::span<const command> commands();

    bool execute(const std::string& line);
    bool start_app();
    void stop_app();
    void run_frames(long frames);
    // The runtime's commit, and a failure reported.
    void commit();
    // Reports a failed commit once each time saving starts failing.
    void note_save(const platform::result& saved);
    bool fail(const std::string& message);
    void refuse(const std::string& message);
    engine::screen* shown();
    // The control of that name and kind on the shown screen, or null (refused).
    engine::widget* find_control(const std::string& name, engine::widget_kind kind, const char* what);

    bool answer_minute(const std::string& rest, const std::string& line);
    bool answer_status(const std::string& rest, const std::string& line);
    bool go_offline(const std::string& rest, const std::string& line);
    bool queue_draws(const std::string& rest, const std::string& line);
    bool open_screen(const std::string& rest, const std::string& line);
    bool run_seconds(const std::string& rest, const std::string& line);
    bool run_frame_count(const std::string& rest, const std::string& line);
    bool press_button(const std::string& rest, const std::string& line);
    bool call_action(const std::string& rest, const std::string& line);
    bool type_text(const std::string& rest, const std::string& line);
    bool choose_option(const std::string& rest, const std::string& line);
    bool press_key(const std::string& rest, const std::string& line);
    bool print_focus(const std::string& rest, const std::string& line);
    bool set_number(const std::string& rest, const std::string& line);
    bool set_text(const std::string& rest, const std::string& line);
    bool print_keys(const std::string& rest, const std::string& line);
    bool print_store(const std::string& rest, const std::string& line);
    bool print_widget(const std::string& rest, const std::string& line);
    bool print_toast(const std::string& rest, const std::string& line);
    bool print_notifications(const std::string& rest, const std::string& line);
    // The player's notification choices, as the notifications screen sets them.
    bool switch_notifications(const std::string& rest, const std::string& line);
    bool set_quiet_hours(const std::string& rest, const std::string& line);
    bool save_notification_rules(const durnhollow::notification_rules& rules);
    bool print_log(const std::string& rest, const std::string& line);
    bool print_links(const std::string& rest, const std::string& line);
    bool print_audio(const std::string& rest, const std::string& line);
    bool print_screen(const std::string& rest, const std::string& line);
    bool print_away(const std::string& rest, const std::string& line);
    bool print_journal(const std::string& rest, const std::string& line);
    bool print_forecast(const std::string& rest, const std::string& line);
    bool restart(const std::string& rest, const std::string& line);
    bool play_advert(const std::string& rest, const std::string& line);
    bool answer_review(const std::string& rest, const std::string& line);
    bool export_game(const std::string& rest, const std::string& line);
    bool import_game(const std::string& rest, const std::string& line);
    bool replay_file(const std::string& rest, const std::string& line);
    // What the driver did to the game, for the recording (when one is made).
    void record(const platform::record_line& line);
    // The run's last commit made, the recording ends with the store.
    void end_recording();

    options opts_;
    std::ostream& out_;
    // The real codec under the fake shelf: the settings screen's export and
    // import work as in the window.
    platform::zlib_save_codec save_codec_;
    std::unique_ptr<platform::fake_platform> world_;
    platform::memory_persistence memory_;
    std::unique_ptr<platform::persistence> file_store_;
    std::unique_ptr<game_runtime> runtime_;
    std::ofstream record_out_;
    std::unique_ptr<play_recorder> recorder_;
    log_digest log_;
    bool saving_ = true;
    bool save_failed_ = false;
    long frame_ = 0;  // frames since the app started
    std::size_t notifications_seen_ = 0;
    std::size_t links_seen_ = 0;
    // The games imports replaced, newest last: the driver's backups.
    std::vector<std::string> replaced_games_;
};

}  // namespace durnhollow
