#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver/script_driver.h"

namespace durnhollow {

// Plays the whole game through the driver at random: presses, every
// handler action of the shown screen with sound and junk arguments, typing,
// screen changes, waits from a second to a month, a lost or lying time
// endpoint, restarts. After each step it checks what must always hold
// (see check()). Every run is recorded, and its lines kept as a script, so
// that whatever it finds can be played again.
class random_player {
public:
    struct options {
        std::uint32_t seed = 1;
        // Where the recording (NAME.rec) and the script (NAME.script) go.
        std::filesystem::path folder;
        std::string name = "random-player";
        // The store file to play in; the store is in memory without one.
        std::optional<std::filesystem::path> store_file = {};
    };

    explicit random_player(const options& opts);
    ~random_player();
    random_player(const random_player&) = delete;
    random_player& operator=(const random_player&) = delete;

    // One random action and the checks after it. False once something is
    // wrong (fault() says what); the run is over then.
    bool step();
    // Ends the run and its recording.
    void finish();

    const std::string& fault() const { return fault_; }
    std::int64_t actions() const { return actions_; }
    // The wall-clock time played, as the time endpoint answers it.
    std::int64_t seconds_passed() const { return seconds_passed_; }
    // The game between steps; only after a successful start.
    game_runtime& game() { return driver_->game(); }
    std::filesystem::path recording() const { return folder_ / (name_ + ".rec"); }
    std::filesystem::path script() const { return folder_ / (name_ + ".script"); }

    // What must hold after every step; empty when it does.
    static std::string check(game_runtime& game);

private:
    std::string next_line();
    std::string junk_argument();
    std::string junk_text();
    template <typename T>
    const T& pick(const std::vector<T>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random_)];
    }
    int chance(int out_of) { return std::uniform_int_distribution<int>(0, out_of - 1)(random_); }

    std::filesystem::path folder_;
    std::string name_;
    std::mt19937 random_;
    std::ostringstream out_;
    std::ofstream script_;
    std::unique_ptr<script_driver> driver_;
    bool started_ = false;
    bool finished_ = false;
    std::string fault_;
    std::int64_t actions_ = 0;
    int line_number_ = 0;
    // The wall clock the time endpoint answers from: seconds since the first minute.
    std::int64_t first_minute_ = 29'000'000;
    std::int64_t seconds_passed_ = 0;
};

}  // namespace durnhollow
