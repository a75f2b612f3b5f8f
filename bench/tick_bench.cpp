// What one pass of the tick costs against the hash-map work it stands on (hot,
// and with the caches emptied before it), what a long time away and a big wave
// cost against a one-minute pass, what the journal listening to a pass adds
// to it, and what saving a pass costs against SQLite doing the same writes by
// hand. Each is timed by turns with its floor in the
// same loop (bench/interleaved.h).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_runtime.h"
#include "bench/hash_map_floor.h"
#include "bench/interleaved.h"
#include "bench/ratio_reporter.h"
#include "clock/tick.h"
#include "engine/host.h"
#include "journal/journal.h"
#include "platform/fake/fake_platform.h"
#include "platform/fake/memory_persistence.h"
#include "platform/real/sqlite_store.h"
#include "state/keyschema.h"
#include "state/newgame.h"
#include "state/statestore.h"

namespace {

using namespace durnhollow;
using bench::interleaved;

constexpr std::int32_t start = 29'000'000;

struct quiet_view final : tickview {
    void show_date(std::int32_t) override {}
    void refresh_counters() override {}
    void refresh_stability() override {}
};

// A game in progress in which every timed system falls due at `due`.
void arm_everything(statestore& s, std::int32_t due) {
    constexpr std::string_view timed[] = {"farmsinupgrade",         "campsinupgrade",         "foundriesinupgrade",
                                          "decision1check",         "decision3check",         "militarypolicetraining",
                                          "scoutinglegiontraining", "stationaryguardtraining"};
    for (const std::string_view flag : timed) {
        s.setInt(flag, 1);
        s.setInt(std::string(flag) + "time", due);
    }
    constexpr std::string_view running[] = {"capitalism",  "honorablespirit", "expedition1",   "expedition2",
                                            "expedition3", "reclaiming",      "reclaimresult", "expedition1prisms",
                                            "foodcrate",   "recruitmentcamp"};
    for (const std::string_view flag : running) s.setInt(flag, 1);
    s.setInt("age", 2);
    constexpr std::string_view returns[] = {"expedition1return", "expedition2return", "expedition3return"};
    for (const std::string_view slot : returns) s.setInt(slot, due);
    s.setInt("capitalismendtime", due);
    s.setInt("honorablespiritendtime", due);
    s.setInt("reclaimingtime", due);
    s.setString("wall", "middle");
    for (const std::string_view dir : {"north", "east", "south", "west"}) {
        const std::string police = "police" + std::string(dir);
        s.setInt(police, 250);
        s.setInt(police + "return", due);
    }
    for (const auto& key : key_schema()) {
        const std::string name(key.name);
        if (name.size() > 8 && name.ends_with("research")) {
            s.setInt(name, 1);
            s.setInt(name + "time", due);
        }
    }
    // Guards on their way to every wall: the first party arrives, the second
    // is still walking and stays in the lists.
    const std::string arrived = std::to_string(due - 1);
    const std::string walking = std::to_string(due + 1000);
    for (const std::string_view dir : {"north", "east", "south", "west"}) {
        s.setString(std::string(dir) + "move", "100,200");
        s.setString(std::string(dir) + "movetime", arrived + "," + walking);
    }
    s.setInt("ideologychosen", 0);
    s.setInt("day", 1);
    s.setInt("atwar", 0);
    s.setInt("lastepochminutes", start);
    s.setInt("startepoch", start - 3 * 1440);
}

// A wave of the most titans a day can bring (249 a day) already fighting the
// guards on the north wall, who are too many to lose.
void arm_wave(statestore& s, std::int32_t day) {
    s.setInt("day", day);
    s.setInt("atwar", 1);
    s.setInt("titancount", 249 * day);
    s.setString("titanlocation", "North");
    s.setInt("titanwhenattack", start - 1);
    s.setInt("stationaryguardnorth", 1'000'000);
}

// What one pass is asked to do: the minutes it covers, and the day of the
// wave it fights (0: no wave).
struct pass_case {
    std::int32_t minutes = 1;
    std::int32_t wave_day = 0;
};

pass_case case_of(const benchmark::State& state, int first = 0) {
    return {static_cast<std::int32_t>(state.range(first)), static_cast<std::int32_t>(state.range(first + 1))};
}

struct pass_rig {
    explicit pass_rig(std::uint32_t seed = 1) : world(seed) {
        set_up_new_game(store, world.random);
        arm_everything(store, start + 1);
    }
    platform::fake_platform world;
    statestore store;
    engine::host host{world.http, world.log};
    game g{store, host, world.os};
    quiet_view view;
    tick clock{g, view};
};

// Arms the pass of `c` and leaves it settled, as at the start of a frame:
// nothing is waiting to be saved, and the log of the last pass is gone.
void arm_pass(pass_rig& rig, const pass_case& c) {
    arm_everything(rig.store, start + 1);
    if (c.wave_day > 0) arm_wave(rig.store, c.wave_day);
    rig.store.setInt("epochminutes", start + c.minutes);
    rig.store.commit();
    rig.world.log.take();
}

struct pass_counts {
    std::uint64_t reads = 0;
    std::uint64_t writes = 0;
    std::int32_t killed = 0;
};

pass_counts run_pass(pass_rig& rig) {
    const auto before = rig.store.accesses();
    const std::int32_t killed = rig.store.getInt("totaltitanskilled");
    rig.clock.body();
    return {rig.store.accesses().reads - before.reads, rig.store.accesses().writes - before.writes,
            rig.store.getInt("totaltitanskilled") - killed};
}

// The first passes of a game finish its research and change what the later
// ones do: the counts of a settled pass.
pass_counts settled_counts(pass_rig& rig, const pass_case& c) {
    pass_counts counts;
    for (int pass = 0; pass < 3; ++pass) {
        arm_pass(rig, c);
        counts = run_pass(rig);
    }
    return counts;
}

void put_counters(benchmark::State& state, const pass_counts& counts) {
    state.counters["store_reads"] = static_cast<double>(counts.reads);
    state.counters["store_writes"] = static_cast<double>(counts.writes);
    state.counters["titans_killed"] = static_cast<double>(counts.killed);
}

bench::hash_map_floor floor_of(const pass_counts& counts) {
    return {counts.reads, counts.writes};
}

// The pass against as many reads and writes of a plain hash map as it makes.
// Only the pass is timed: re-arming the game between passes is not part of it.
// Cold, the caches are emptied before the pass and before its floor: the first
// pass when the game comes back to the front, say.
void pass_vs_floor(benchmark::State& state, bool cold) {
    const pass_case c = case_of(state);
    pass_rig rig;
    bench::hash_map_floor floor = floor_of(settled_counts(rig, c));
    pass_counts counts;
    interleaved t;
    for (auto _ : state) {
        arm_pass(rig, c);
        if (cold) bench::evict_caches();
        t.measured([&] { counts = run_pass(rig); });
        if (cold) bench::evict_caches();
        t.floor([&] { benchmark::DoNotOptimize(floor()); });
        t.next(state);
    }
    t.report(state);
    put_counters(state, counts);
}

void BM_pass_vs_floor(benchmark::State& state) {
    pass_vs_floor(state, false);
}
void BM_cold_pass_vs_floor(benchmark::State& state) {
    pass_vs_floor(state, true);
}

// The cold pass against the same pass hot, by turns.
void BM_cold_pass_vs_hot(benchmark::State& state) {
    const pass_case c = case_of(state);
    pass_rig rig;
    settled_counts(rig, c);
    pass_counts counts;
    interleaved t;
    for (auto _ : state) {
        arm_pass(rig, c);
        bench::evict_caches();
        t.measured([&] { counts = run_pass(rig); });
        arm_pass(rig, c);
        t.floor([&] { run_pass(rig); });
        t.next(state);
    }
    t.report(state);
    put_counters(state, counts);
}

// One pass against another, by turns, each in its own game: {minutes, wave
// day} of the measured pass, then of the one it is held to. The games draw
// from different seeds: fed the same draws just after the measured pass, the
// branch predictor would have learnt the floor's battle, making it 20 % cheaper.
void BM_pass_vs_pass(benchmark::State& state) {
    const pass_case c = case_of(state);
    const pass_case against = case_of(state, 2);
    pass_rig rig;
    pass_rig other{2};
    settled_counts(rig, c);
    settled_counts(other, against);
    pass_counts counts;
    interleaved t;
    for (auto _ : state) {
        arm_pass(rig, c);
        t.measured([&] { counts = run_pass(rig); });
        arm_pass(other, against);
        t.floor([&] { run_pass(other); });
        t.next(state);
    }
    t.report(state);
    put_counters(state, counts);
}

// Passes the journal bench keeps before it empties the journal: some
// 3 000 to 3 500 events, a journal well filled.
constexpr std::size_t journal_passes_kept = 64;

// A pass heard by the game's journal against the same pass with nobody
// listening, by turns in the same game: the journal's whole cost, from the
// totals it reads before the pass to the rows it leaves for the commit.
void BM_journal_pass_vs_plain(benchmark::State& state) {
    const pass_case c = case_of(state);
    pass_rig rig;
    journal heard;
    rig.g.journal = &heard;
    settled_counts(rig, c);
    pass_counts counts;
    std::size_t events = 0;
    std::size_t passes = 0;
    interleaved t;
    for (auto _ : state) {
        arm_pass(rig, c);
        // The game loads its journal once, at the start, and each pass adds
        // to it: the wave it announced and its last away report stay. Every
        // pass here starts at the same minute, so nothing grows old enough
        // to be dropped; an untimed load now and then empties the journal
        // (the store keeps no rows of it) so that it does not grow over the
        // run. The ratio is a median, which the pass just after it leaves alone.
        if (passes++ % journal_passes_kept == 0) heard.load(rig.store, rig.world.log);
        rig.g.journal = &heard;
        const std::size_t kept = heard.events().size();
        t.measured([&] { counts = run_pass(rig); });
        events = heard.events().size() - kept;
        arm_pass(rig, c);
        rig.g.journal = nullptr;
        t.floor([&] { run_pass(rig); });
        t.next(state);
    }
    t.report(state);
    put_counters(state, counts);
    state.counters["journal_events"] = static_cast<double>(events);
}

// A scratch folder for one benchmark's database, gone with it.
struct scratch_dir {
    explicit scratch_dir(const char* what)
        : path(std::filesystem::temp_directory_path() /
               ("durnhollow-bench-" + std::string(what) + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~scratch_dir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    scratch_dir(const scratch_dir&) = delete;
    scratch_dir& operator=(const scratch_dir&) = delete;
    std::filesystem::path path;
};

// Hands each commit on to the store file, keeping what the last one held:
// the rows the floor below writes, and a count that shows what was measured.
class recording_persistence final : public platform::persistence {
public:
    explicit recording_persistence(platform::persistence& next) : next_(next) {}
    platform::result load(std::vector<platform::stored_entry>& out) override { return next_.load(out); }
    platform::result load_journal(std::vector<platform::journal_row>& out) override { return next_.load_journal(out); }
    platform::result commit(const platform::change_set& changes) override {
        rows_ = changes.writes.size() + changes.deletes.size();
        if (keep_) kept_ = changes;
        return next_.commit(changes);
    }
    std::string location() const override { return next_.location(); }

    void keep_next() { keep_ = true; }
    const platform::change_set& kept() const { return kept_; }
    std::size_t last_rows() const { return rows_; }

private:
    platform::persistence& next_;
    bool keep_ = false;
    platform::change_set kept_;
    std::size_t rows_ = 0;
};

// A game on a store file, with every timed system falling due each pass.
struct file_rig {
    explicit file_rig(const std::filesystem::path& dir) {
        file = platform::sqlite_store::open(dir / "durnhollow.db", opened);
        if (!file) return;
        recorder = std::make_unique<recording_persistence>(*file);
        store = std::make_unique<statestore>(recorder.get());
        g.reset(new game{*store, host, world.os});
        clock = std::make_unique<tick>(*g, view);
        set_up_new_game(*store, world.random);
        store->commit();
    }
    // Arms the next pass and saves that, so that the commit after the pass
    // holds the pass's own writes and nothing of the arming.
    void arm_next_pass() {
        arm_everything(*store, minute + 1);
        store->setInt("lastepochminutes", minute);
        store->setInt("epochminutes", ++minute);
        store->commit();
    }

    platform::result opened;
    std::unique_ptr<platform::sqlite_store> file;
    std::unique_ptr<recording_persistence> recorder;
    platform::fake_platform world;
    std::unique_ptr<statestore> store;
    engine::host host{world.http, world.log};
    std::unique_ptr<game> g;
    quiet_view view;
    std::unique_ptr<tick> clock;
    std::int32_t minute = start;
};

struct sqlite_closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct statement_finalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using statement_ptr = std::unique_ptr<sqlite3_stmt, statement_finalizer>;

// The commit's floor: the same rows written straight through SQLite, one
// prepared INSERT OR REPLACE a row in one transaction, with the store's
// pragmas (WAL, synchronous NORMAL), into a table that holds a whole game, as
// the store file does. The table is a plain one of the same columns, or the
// store's own (its schema read from the store file, checks and all), which
// tells the cost of the table from the cost of the code around it.
class bare_sqlite {
public:
    // Empty on success, else what went wrong.
    std::string open(const std::filesystem::path& dir, const std::filesystem::path* schema_from,
                     const std::vector<platform::stored_entry>& whole_game) {
        sqlite3* raw = nullptr;
        const std::string file = (dir / "bare.db").string();
        const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        db_.reset(raw);
        if (opened != SQLITE_OK) return sqlite3_errmsg(db_.get());
        std::string table =
            "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, int_value INTEGER, text_value "
            "TEXT) WITHOUT ROWID";
        if (schema_from != nullptr) {
            sqlite3* reader = nullptr;
            sqlite3_open_v2(schema_from->string().c_str(), &reader, SQLITE_OPEN_READONLY, nullptr);
            const std::unique_ptr<sqlite3, sqlite_closer> game_db(reader);
            sqlite3_stmt* raw_query = nullptr;
            sqlite3_prepare_v2(reader, "SELECT sql FROM sqlite_master WHERE name = 'entries'", -1, &raw_query, nullptr);
            const statement_ptr query(raw_query);
            if (!query || sqlite3_step(query.get()) != SQLITE_ROW) return "the store file has no entries table";
            table = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0));
        }
        if (!exec("PRAGMA journal_mode = WAL") || !exec("PRAGMA synchronous = NORMAL") || !exec(table.c_str()))
            return sqlite3_errmsg(db_.get());
        begin_ = prepare("BEGIN IMMEDIATE");
        commit_ = prepare("COMMIT");
        put_ = prepare("INSERT OR REPLACE INTO entries (key, kind, int_value, text_value) VALUES (?1, ?2, ?3, ?4)");
        if (!begin_ || !commit_ || !put_ || !write_all(whole_game, 0)) return sqlite3_errmsg(db_.get());
        return {};
    }

    // `shift` changes every value written, as a pass does.
    bool write_all(const std::vector<platform::stored_entry>& entries, std::int32_t shift) {
        if (!step(begin_.get())) return false;
        for (const auto& entry : entries) {
            sqlite3_bind_text(put_.get(), 1, entry.key.data(), static_cast<int>(entry.key.size()), SQLITE_STATIC);
            if (const auto* number = std::get_if<std::int32_t>(&entry.value)) {
                sqlite3_bind_text(put_.get(), 2, "int", 3, SQLITE_STATIC);
                sqlite3_bind_int(put_.get(), 3, *number ^ shift);
                sqlite3_bind_null(put_.get(), 4);
            } else {
                const std::string& text = std::get<std::string>(entry.value);
                sqlite3_bind_text(put_.get(), 2, "text", 4, SQLITE_STATIC);
                sqlite3_bind_null(put_.get(), 3);
                sqlite3_bind_text(put_.get(), 4, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
            if (!step(put_.get())) return false;
        }
        return step(commit_.get());
    }
    const char* error() const { return sqlite3_errmsg(db_.get()); }

private:
    bool exec(const char* sql) { return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    statement_ptr prepare(const char* sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        return statement_ptr(s);
    }
    static bool step(sqlite3_stmt* s) {
        const bool done = sqlite3_step(s) == SQLITE_DONE;
        sqlite3_reset(s);
        return done;
    }

    std::unique_ptr<sqlite3, sqlite_closer> db_;
    statement_ptr begin_;
    statement_ptr commit_;
    statement_ptr put_;
};

// One frame's commit of a full pass's writes to the store file, against the
// same rows written by hand (argument 1: into the store's own table).
void BM_commit_vs_bare_sqlite(benchmark::State& state) {
    const scratch_dir dir("commit");
    file_rig rig(dir.path);
    if (!rig.file) {
        state.SkipWithError(rig.opened.error.c_str());
        return;
    }
    std::vector<platform::stored_entry> whole_game;
    if (const auto r = rig.file->load(whole_game); !r) {
        state.SkipWithError(r.error.c_str());
        return;
    }
    // The first passes of a new game write more than the passes after them:
    // the floor writes a settled pass's rows.
    std::size_t last_rows = 0;
    for (int pass = 0; pass < 10; ++pass) {
        rig.arm_next_pass();
        rig.clock->body();
        rig.recorder->keep_next();
        rig.store->commit();
        if (pass > 0 && rig.recorder->last_rows() == last_rows) break;
        last_rows = rig.recorder->last_rows();
    }
    const std::vector<platform::stored_entry> rows = rig.recorder->kept().writes;

    const scratch_dir bare_dir("floor");
    bare_sqlite bare;
    const std::filesystem::path store_file = dir.path / "durnhollow.db";
    if (const std::string failed = bare.open(bare_dir.path, state.range(0) == 1 ? &store_file : nullptr, whole_game);
        !failed.empty()) {
        state.SkipWithError(failed.c_str());
        return;
    }
    interleaved t;
    std::int32_t shift = 0;
    for (auto _ : state) {
        rig.arm_next_pass();
        rig.clock->body();
        platform::result saved;
        t.measured([&] { saved = rig.store->commit(); });
        if (!saved) {
            state.SkipWithError(saved.error.c_str());
            break;
        }
        shift ^= 1;
        bool written = false;
        t.floor([&] { written = bare.write_all(rows, shift); });
        if (!written) {
            state.SkipWithError(bare.error());
            break;
        }
        t.next(state);
    }
    t.report(state);
    state.counters["rows"] = static_cast<double>(rig.recorder->last_rows());
    state.counters["floor_rows"] = static_cast<double>(rows.size());
}

// A frame of the running game in which nothing changes writes nothing.
void BM_idle_frame(benchmark::State& state) {
    platform::fake_platform world;
    platform::memory_persistence disk;
    game_runtime runtime(world.os, disk);
    runtime.open();
    world.http.answer(200, std::to_string(start));
    runtime.open_screen("SampleScene 1");
    long frame = 0;
    for (; frame < 180; ++frame) runtime.frame(static_cast<double>(frame) / 60.0);
    const int commits_before = disk.commits();
    long frames = 0;
    for (auto _ : state) {
        // Stay inside one second so that no tick pass falls in the measured frames.
        runtime.frame(static_cast<double>(frame) / 60.0 + 0.0001 * static_cast<double>(frames % 100));
        ++frames;
    }
    state.counters["disk_commits_per_frame"] =
        static_cast<double>(disk.commits() - commits_before) / static_cast<double>(frames);
}

}  // namespace

constexpr std::int64_t year = 525'600;

BENCHMARK(BM_pass_vs_floor)->Args({1, 0})->Args({1, 1})->UseManualTime();
// 64 MiB walked twice an iteration: a fixed number of them.
BENCHMARK(BM_cold_pass_vs_floor)->Args({1, 0})->Args({1, 1})->UseManualTime()->Iterations(300);
BENCHMARK(BM_cold_pass_vs_hot)->Args({1, 0})->UseManualTime()->Iterations(300);
// {minutes, wave day} measured, then {minutes, wave day} held to (0: no
// wave): a year away with no wave; a year away while a wave of 249 is fought,
// against a one-minute battle and a plain minute; the same for a wave of 2490;
// two years against one (the same cost: a wave ends); a year against a year,
// the bench's own bias.
BENCHMARK(BM_pass_vs_pass)
    ->Args({year, 0, 1, 0})
    ->Args({year, 1, 1, 1})
    ->Args({year, 1, 1, 0})
    ->Args({year, 10, 1, 0})
    ->Args({2 * year, 1, year, 1})
    ->Args({2 * year, 10, year, 10})
    ->Args({year, 10, year, 10})
    ->UseManualTime();
// {minutes, wave day}: one minute, a one-minute guard battle, a year away
// fighting a wave of 249.
BENCHMARK(BM_journal_pass_vs_plain)->Args({1, 0})->Args({1, 1})->Args({year, 1})->UseManualTime();
BENCHMARK(BM_commit_vs_bare_sqlite)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_idle_frame);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const std::string y = std::to_string(year), y2 = std::to_string(2 * year);
    const std::string vs = "BM_pass_vs_pass/";
    durnhollow::bench::ratio_reporter reporter({
        {"full pass, all due / hash-map floor", "BM_pass_vs_floor/1/0", 1.5},
        {"full pass, guard battle M=1 / hash-map floor", "BM_pass_vs_floor/1/1", 1.5},
        {"cold full pass, all due / cold floor", "BM_cold_pass_vs_floor/1/0", 1.5},
        {"cold full pass, guard battle / cold floor", "BM_cold_pass_vs_floor/1/1", 1.5},
        {"cold full pass / hot full pass", "BM_cold_pass_vs_hot/1/0", 0.0},
        {"year away, no wave / one minute", vs + y + "/0/1/0", 5.0},
        {"year away, wave of 249 / one minute, guard battle", vs + y + "/1/1/1", 3.0},
        {"year away, wave of 249 / one minute", vs + y + "/1/1/0", 5.0},
        {"year away, wave of 2490 / one minute", vs + y + "/10/1/0", 0.0},
        {"two years / one year away, wave of 249", vs + y2 + "/1/" + y + "/1", 1.2},
        {"two years / one year away, wave of 2490", vs + y2 + "/10/" + y + "/10", 1.2},
        {"one year / one year away, wave of 2490", vs + y + "/10/" + y + "/10", 0.0},
        {"full pass heard by the journal / unheard, all due", "BM_journal_pass_vs_plain/1/0", 1.1},
        {"full pass heard by the journal / unheard, guard battle M=1", "BM_journal_pass_vs_plain/1/1", 1.1},
        {"year away, wave of 249, heard by the journal / unheard", "BM_journal_pass_vs_plain/" + y + "/1", 1.1},
        {"commit / bare SQLite floor", "BM_commit_vs_bare_sqlite/0", 1.5},
        {"commit / bare SQLite into the store's table", "BM_commit_vs_bare_sqlite/1", 0.0},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
