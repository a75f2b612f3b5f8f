// How big the journal grows over a year of play: the random player plays a
// game into a store file until a year of game time has passed, then the
// rows the file's journal keeps, their bytes, the file's size and the
// events the running journal holds are printed, one line a seed.
//
//   durnhollow_journal_size [GAMES] [FIRST_SEED]
#include <sqlite3.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/game_runtime.h"
#include "journal/journal.h"
#include "state/statestore.h"
#include "tests/random/random_player.h"

namespace {

constexpr std::int64_t year_seconds = 365LL * 24 * 60 * 60;
// A game that stops playing (a fault, or the game over screen it cannot
// leave) ends before its year; it is counted with the time it reached.
constexpr std::int64_t most_actions = 100'000;

bool number(const char* text, long& out) {
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, out);
    return error == std::errc() && stop == end && out > 0;
}

// The bytes the journal's table holds in the file, as SQLite counts its
// pages; -1 when the file cannot say.
std::int64_t table_bytes(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::int64_t bytes = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT sum(pgsize) FROM dbstat WHERE name IN ('journal', 'journal_minute')", -1, &q,
                               nullptr) == SQLITE_OK &&
            sqlite3_step(q) == SQLITE_ROW)
            bytes = sqlite3_column_int64(q, 0);
        sqlite3_finalize(q);
    }
    sqlite3_close(db);
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    long games = 4;
    long first = 1;
    if ((argc > 1 && !number(argv[1], games)) || (argc > 2 && !number(argv[2], first)) || argc > 3) {
        std::cerr << "Usage: durnhollow_journal_size [GAMES] [FIRST_SEED]\n";
        return 2;
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("durnhollow-journal-size-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::cout << "seed  actions  days  rows  text_bytes  table_bytes  file_bytes  events_in_memory\n";
    int status = 0;
    for (long seed = first; seed < first + games; ++seed) {
        const std::string name = "journal-size-" + std::to_string(seed);
        const std::filesystem::path file = folder / (name + ".db");
        durnhollow::random_player player(
            {.seed = static_cast<std::uint32_t>(seed), .folder = folder, .name = name, .store_file = file});
        while (player.seconds_passed() < year_seconds && player.actions() < most_actions && player.step()) {
        }
        if (!player.fault().empty()) {
            std::cerr << "seed " << seed << ": " << player.fault() << '\n';
            status = 1;
        }
        durnhollow::game_runtime& game = player.game();
        std::vector<platform::journal_row> rows;
        game.store().commit();
        game.store().journal_rows(rows);
        std::int64_t text = 0;
        for (const auto& row : rows) text += static_cast<std::int64_t>(row.kind.size() + row.details.size());
        const std::size_t in_memory = game.events().events().size();
        player.finish();
        std::cout << seed << "  " << player.actions() << "  " << player.seconds_passed() / 86400 << "  " << rows.size()
                  << "  " << text << "  " << table_bytes(file) << "  " << std::filesystem::file_size(file) << "  "
                  << in_memory << '\n';
    }
    std::filesystem::remove_all(folder);
    return status;
}
