// Plays the game at random for as long as asked and says how fast it went:
// the random player of the tests, run long.
#include <charconv>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "tests/random/random_player.h"

namespace {

constexpr const char* usage =
    "Usage: durnhollow-random-player [--seconds N] [--seed N] [--folder DIR] [--keep]\n"
    "Plays Durnhollow at random through the headless driver for N seconds (default 10),\n"
    "one game after another from seed N on (default 1), checking after every action what\n"
    "must always hold. Each game is recorded in DIR (default: the current folder) as\n"
    "random-player-SEED.rec, with its lines as random-player-SEED.script; the recordings of\n"
    "games that found nothing are removed unless --keep is given. Prints the actions per\n"
    "second; exit status 1\n"
    "when a game found a fault.\n";

bool number(const char* text, long& out) {
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, out);
    return error == std::errc() && stop == end && out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    long seconds = 10;
    long seed = 1;
    std::filesystem::path folder = std::filesystem::current_path();
    bool keep = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::cout << usage;
            return 0;
        }
        const bool has_value = i + 1 < argc;
        if ((arg == "--seconds" && has_value && number(argv[i + 1], seconds)) ||
            (arg == "--seed" && has_value && number(argv[i + 1], seed))) {
            ++i;
        } else if (arg == "--keep") {
            keep = true;
        } else if (arg == "--folder" && has_value) {
            folder = argv[++i];
        } else {
            std::cerr << "durnhollow-random-player: cannot use " << arg << "\n" << usage;
            return 2;
        }
    }
    if (!std::filesystem::is_directory(folder)) {
        std::cerr << "durnhollow-random-player: no folder " << folder << '\n';
        return 2;
    }
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    const auto elapsed = [&] { return std::chrono::duration<double>(clock::now() - start).count(); };
    std::int64_t actions = 0;
    int faults = 0;
    long games = 0;
    constexpr int actions_per_game = 2000;
    while (elapsed() < static_cast<double>(seconds)) {
        const auto game_seed = static_cast<std::uint32_t>(seed + games++);
        durnhollow::random_player player(
            {.seed = game_seed, .folder = folder, .name = "random-player-" + std::to_string(game_seed)});
        while (player.actions() < actions_per_game && elapsed() < static_cast<double>(seconds) && player.step()) {
        }
        player.finish();
        actions += player.actions();
        if (!player.fault().empty()) {
            ++faults;
            std::cout << "seed " << game_seed << ": " << player.fault() << "\n  replay: durnhollow-driver --replay "
                      << player.recording().string() << "\n  script: " << player.script().string() << '\n';
        } else if (!keep) {
            std::filesystem::remove(player.recording());
            std::filesystem::remove(player.script());
        }
    }
    const double took = elapsed();
    std::cout << actions << " actions in " << games << " games, " << took
              << " s: " << static_cast<long>(static_cast<double>(actions) / took) << " actions per second\n";
    return faults == 0 ? 0 : 1;
}
