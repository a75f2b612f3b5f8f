/*
 * Checks that a recorded game replays to the same result, and that a changed, shortened or foreign
 * recording is reported as such. Recordings come from a driver script, through `recorded`, or from
 * keys queued on a runtime wired up by hand, in `recorded_by_keys`; `replayed` feeds their text to
 * the replayer. The replayer's status is 0 for an identical replay, 1 for a difference or an early
 * end, and 2 for input that is not a recording. `changed` edits a single line to provoke a
 * difference. A property test at the end covers the format of the lines themselves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver/replayer.h"
#include "app/driver/script_driver.h"
#include "app/game_runtime.h"
#include "app/play_recorder.h"
#include "engine/key.h"
#include "platform/fake/fake_platform.h"
#include "platform/fake/memory_persistence.h"
#include "platform/replay/record_line.h"
#include "tests/unit/temp_folder.h"

namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

// Binary mode keeps line ends as they are on disk, since the tests search and cut the text by
// position. A file that cannot be opened gives an empty string.
std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Plays a script with a recording made, and returns the recording.
std::string recorded(const std::string& script, const std::filesystem::path& file) {
    std::ostringstream out;
    std::istringstream in(script);
    // The seed is fixed, so a script's recording does not depend on a random start. What the
    // driver prints goes to `out` and is dropped.
    durnhollow::script_driver driver({.seed = 7, .store_file = {}, .record_file = file}, out);
    driver.run(in);
    // The file is read while the driver still exists, so the recording has to be completely
    // written by the time `run` returns.
    return read_file(file);
}

// Takes the text and not a file, so edited recordings can be played without being saved.
durnhollow::replayer::outcome replayed(const std::string& recording) {
    std::istringstream in(recording);
    return durnhollow::replayer::play(in);
}

// Some of everything a driver session gives the game: answers, draws, a
// press, an advert service's callbacks, a restart, a month away.
const std::string session =
    "minute 29000000\n"
    "sets lang eng\n"
    "open SampleScene 1\n"
    "run 3\n"
    "set food 5000\n"
    "set wood 5000\n"
    "set steel 5000\n"
    "set firstboot 1\n"
    "set tutorialstep 999\n"
    "open SampleScene 1\n"
    "frames 2\n"
    "press economyforboot\n"
    "frames 2\n"
    "press farmsupgrade\n"
    "run 2\n"
    "draws 3 1 4\n"
    "open shop\n"
    "run 1\n"
    "advert ready\n"
    "frames 2\n"
    "press advertbutton\n"
    "frames 2\n"
    "advert finish\n"
    "frames 2\n"
    "restart\n"
    "minute 29043200\n"
    "open SampleScene 1\n"
    "run 2\n";

TEST(replay, every_driver_script_and_a_mixed_session_replay_identical) {
    temp_folder folder("replay");
    std::vector<std::pair<std::string, std::string>> cases = {{"session", session}};
    // The macro is a string literal that the compiler joins with the folder's path, so the scripts
    // are found from any working directory.
    for (const auto& entry : std::filesystem::directory_iterator(DURNHOLLOW_SOURCE_DIR "/tests/scripts")) {
        if (entry.path().extension() == ".script") cases.emplace_back(entry.path().stem(), read_file(entry.path()));
    }
    // Asks for at least three scripts besides the session; otherwise an almost empty folder would
    // let the test pass with little checked.
    ASSERT_GT(cases.size(), 3u);
    for (const auto& [name, script] : cases) {
        SCOPED_TRACE(name);
        const std::string recording = recorded(script, folder / (name + ".rec"));
        const durnhollow::replayer::outcome o = replayed(recording);
        EXPECT_EQ(o.message, "replay: identical");
        EXPECT_EQ(o.status, 0);
    }
}

TEST(replay, the_driver_replays_a_file_by_command_and_by_option) {
    temp_folder folder("replay");
    // Called only for the file it leaves behind; the returned text is not needed.
    recorded(session, folder / "game.rec");
    std::ostringstream out;
    // The second path does not exist. The driver reports that in its output, yet `run` still
    // returns 0, so a replay that cannot be read does not make the session fail.
    std::istringstream in("replay " + (folder / "game.rec").string() + "\nreplay " + (folder / "none").string() + "\n");
    durnhollow::script_driver driver({}, out);
    EXPECT_EQ(driver.run(in), 0);
    EXPECT_THAT(out.str(), HasSubstr("replay: identical\n"));
    EXPECT_THAT(out.str(), HasSubstr("replay: cannot read"));
    std::ostringstream direct;
    EXPECT_EQ(durnhollow::script_driver::replay(folder / "game.rec", direct), 0);
    EXPECT_EQ(direct.str(), "replay: identical\n");
}

// Replaces the first line starting with `from` by `to`.
std::string changed(std::string recording, const std::string& from, const std::string& to) {
    // The newline in front ties the match to the start of a line, so the very first line can never
    // be changed. Without a match the text comes back as it was, which callers must check.
    const std::size_t at = recording.find("\n" + from);
    if (at == std::string::npos) return recording;
    const std::size_t end = recording.find('\n', at + 1);
    // Replaces the whole line, not only the part that matched, and leaves its newline. If the last
    // line has no newline, `end` is npos and the replacement runs to the end of the text.
    recording.replace(at + 1, end - at - 1, to);
    return recording;
}

// A game on the window's path: keys queued between frames, as the window's
// events queue them, and the frames that carry them out. 1 opens the
// economy; Tab, Tab, Enter upgrade the farms.
std::string recorded_by_keys() {
    platform::fake_platform world(7);
    platform::memory_persistence disk;
    std::ostringstream out;
    // The recorder stands between the runtime and both the platform and the store, so it is built
    // first and, being declared earlier, is destroyed after the runtime that uses it.
    durnhollow::play_recorder recorder(world.os, out);
    durnhollow::game_runtime runtime(recorder.services(), recorder.store(disk));
    // Lets the recorder hear of the keys queued on the host, which would otherwise be absent from
    // the recording.
    runtime.host().set_input_listener(&recorder);
    // An empty result tells the caller that no usable game was played.
    if (!runtime.open()) return {};
    world.http.answer(200, "29000000");
    for (const auto& [key, value] :
         {std::pair<const char*, int>{"firstboot", 1}, {"tutorialstep", 999}, {"wood", 5000}, {"steel", 5000}}) {
        // A change made from outside the game has to be put into the recording by hand, or the
        // replay would start from other values. The line reads `set wood i 5000`, where `i` marks
        // an integer and `s`, below, a string.
        recorder.write({"set", {key, "i", std::to_string(value)}, {}});
        runtime.store().setInt(std::string(key), value);
    }
    recorder.write({"set", {"lang", "s"}, "eng"});
    runtime.store().setString("lang", "eng");
    recorder.write({"open", {}, "SampleScene 1"});
    runtime.open_screen("SampleScene 1");
    for (int frame = 1; frame <= 180; ++frame) {
        // The keys come a second apart at 60 frames a second, so the economy is open before Tab
        // and Enter are sent to it.
        if (frame == 60) runtime.host().queue_key(engine::key::digit1);
        if (frame == 120) {
            // All three are queued for the same frame, so their order within it must be kept as
            // well.
            for (engine::key k : {engine::key::tab, engine::key::tab, engine::key::enter}) runtime.host().queue_key(k);
        }
        world.clock.advance(1.0 / 60.0);
        // The recorder is told of the frame before the runtime runs it, so that what the frame
        // does is recorded after the frame's own line.
        recorder.frame(frame / 60.0);
        runtime.frame(frame / 60.0);
    }
    recorder.end(runtime.store());
    // If the keys missed the button, the recording would replay identically and prove nothing, so
    // it is withheld.
    return runtime.store().getInt("farmsinupgrade") == 1 ? out.str() : std::string();
}

TEST(replay, keys_queued_for_the_next_frame_replay_identical_and_another_key_differs) {
    const std::string recording = recorded_by_keys();
    ASSERT_FALSE(recording.empty()) << "the keys did not upgrade the farms";
    EXPECT_EQ(replayed(recording).status, 0) << replayed(recording).message;
    // With Tab in place of Enter the upgrade is never pressed, and the game goes another way than
    // the recording.
    const std::string edited = changed(recording, "key enter", "key tab");
    ASSERT_NE(edited, recording);
    EXPECT_EQ(replayed(edited).status, 1);
}

TEST(replay, a_changed_recording_says_the_frame_and_key_where_it_differs) {
    temp_folder folder("replay");
    const std::string recording = recorded(session, folder / "game.rec");
    struct change {
        const char* what;
        std::string from;
        std::string to;
        const char* says;
    };
    // Each edit touches one kind of line, and the message has to name what went wrong first. With
    // `click armyforboot`, for example, another screen opens, so the later press finds no
    // `farmsupgrade`.
    const std::vector<change> changes = {
        {"another minute answered", "answer 2 1 200 0 0 :29000000", "answer 2 1 200 0 0 :29000005",
         "replay: differs at frame [0-9]+: epochminutes"},
        {"another key written from outside", "set food i 5000", "set food i 4000",
         "replay: differs at frame [0-9]+: food"},
        {"a key saved otherwise", "write wood i 5000", "write wood i 5001", "replay: differs at frame [0-9]+: wood"},
        {"a press of another button", "click economyforboot", "click armyforboot",
         "replay: differs at frame [0-9]+: there is no button farmsupgrade to press"},
        {"an advert skipped, not watched", "advert finished finished :rewardedVideo",
         "advert finished skipped :rewardedVideo", "replay: differs at frame [0-9]+: prism"},
        {"the end's digest", "end ", "end 00", "replay: differs at frame [0-9]+: .+"},
    };
    for (const change& c : changes) {
        SCOPED_TRACE(c.what);
        const std::string edited = changed(recording, c.from, c.to);
        // Without this check an edit that matched nothing would replay the untouched recording.
        ASSERT_NE(edited, recording) << "the recording has no line " << c.from;
        const durnhollow::replayer::outcome o = replayed(edited);
        // The pattern must match the whole message, unlike `HasSubstr`; only the frame number is
        // left open.
        EXPECT_THAT(o.message, MatchesRegex(c.says));
        EXPECT_EQ(o.status, 1);
    }
}

TEST(replay, a_recording_cut_short_says_where_it_ends_and_a_stranger_file_is_refused) {
    temp_folder folder("replay");
    const std::string recording = recorded(session, folder / "game.rec");
    // The search starts halfway, so the cuts fall inside the game and not in its opening lines.
    const std::size_t middle = recording.find("\nframe ", recording.size() / 2);
    ASSERT_NE(middle, std::string::npos);
    struct cut {
        const char* what;
        std::string text;
        const char* says;
    };
    // `middle` is the newline before a frame line. Keeping one character more ends the text after
    // a complete line; keeping four leaves the stump "fra". The third case puts an unreadable line
    // between two good ones.
    const std::vector<cut> cuts = {
        {"at a line's end", recording.substr(0, middle + 1),
         "replay: the recording ends at frame [1-9][0-9]*: the recording stops without its end"},
        {"inside a line", recording.substr(0, middle + 4),
         "replay: the recording ends at frame [1-9][0-9]*: line [0-9]+ is cut off"},
        {"with a line mangled", recording.substr(0, middle + 1) + "frame  x\n" + recording.substr(middle + 1),
         "replay: the recording ends at frame [1-9][0-9]*: line [0-9]+ cannot be read"},
    };
    for (const cut& c : cuts) {
        SCOPED_TRACE(c.what);
        const durnhollow::replayer::outcome o = replayed(c.text);
        EXPECT_THAT(o.message, MatchesRegex(c.says));
        EXPECT_EQ(o.status, 1);
    }
    // A driver script is readable text but no recording, which has a status of its own, 2.
    const durnhollow::replayer::outcome stranger = replayed("minute 29000000\nrun 1\n");
    EXPECT_THAT(stranger.message, HasSubstr("is not a recording"));
    EXPECT_EQ(stranger.status, 2);
}

RC_GTEST_PROP(record_line, every_line_reads_back_as_written, ()) {
    // Words are never empty and hold no blanks, but they do include characters a format might
    // treat specially, such as the backslash, the quote and the percent sign.
    const auto word =
        rc::gen::nonEmpty(rc::gen::container<std::string>(rc::gen::elementOf(std::string("abcxyz019._-=|\\\"%"))));
    platform::record_line line{*word, *rc::gen::container<std::vector<std::string>>(word), {}};
    // The free text may be any string, with newlines and zero bytes among its characters.
    if (*rc::gen::arbitrary<bool>()) line.text = *rc::gen::arbitrary<std::string>();
    const std::string text = line.to_text();
    // A recording is read line by line, so a newline in the text must be written in some other
    // form.
    RC_ASSERT(text.find('\n') == std::string::npos);
    const auto back = platform::record_line::parse(text);
    RC_ASSERT(back.has_value());
    RC_ASSERT(back->kind == line.kind);
    RC_ASSERT(back->fields == line.fields);
    RC_ASSERT(back->text == line.text);
}

}  // namespace
