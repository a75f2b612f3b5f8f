/*
 * Runs a script against a game built on faked services, printing answers to one stream. Each line
 * goes through play_line, which finds the command in a table, runs it, collects the faults it
 * caused, then applies a pending screen load and commits. A command that returns false ends the
 * script, while a refusal is printed and the script goes on. world_ and the recorder outlast a
 * restart, but the runtime and the file store are rebuilt. Commands that write their own recording
 * line do so before they act, so the replayer meets the steps in the same order.
 */
#include "app/driver/script_driver.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <utility>

#include "app/driver/json_text.h"
#include "app/driver/replayer.h"
#include "core/wholenumber.h"
#include "engine/key.h"
#include "feedback/Toast.h"
#include "feedback/notificationcontrols.h"
#include "forecast/forecasttext.h"
#include "forecast/schedule.h"
#include "journal/journaltext.h"
#include "platform/real/sqlite_store.h"
#include "platform/real/zlib_save_codec.h"
#include "state/game_save.h"
#include "state/keyschema.h"

namespace durnhollow {

namespace {

engine::vec2 centre(const engine::rect& r) {
    return {r.x + r.w / 2.0f, r.y + r.h / 2.0f};
}

constexpr double frame_seconds = 1.0 / 60.0;
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
// The longest a single run or frames line may simulate: a year. Past that a
// typo would keep the script going for hours.
constexpr double longest_run_seconds = 365.0 * 24 * 60 * 60;
// 31,536,000 seconds times 60 gives 1,892,160,000 frames, which still fits the 32-bit number that
// parse_int reads.
constexpr long longest_run_frames = static_cast<long>(longest_run_seconds * 60);

std::string number_text(float value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : "0";
}

// Splits "command rest of the line".
std::pair<std::string, std::string> split_first(const std::string& line) {
    // The first space alone splits, so further spaces belong to the rest: "box  hi" gives "box"
    // and " hi" with its leading space.
    const auto space = line.find(' ');
    if (space == std::string::npos) return {line, {}};
    return {line.substr(0, space), line.substr(space + 1)};
}

// A whole number as a person types it, in T's range.
template <typename T>
bool parse_int(const std::string& text, T& out) {
    // The number passes through 32 bits first, so a wider T gains no range. On failure out keeps
    // its earlier value.
    const std::optional<std::int32_t> number = whole_number(text, number_form::typed);
    if (!number || !std::in_range<T>(*number)) return false;
    out = static_cast<T>(*number);
    return true;
}

// Seconds from 0 to a year, in plain decimal notation.
bool parse_seconds(const std::string& text, double& out) {
    // The character check shuts out signs, exponents and words such as inf. It lets 1.2.3 through,
    // but from_chars stops at the second dot, and the comparison with the end of the text refuses
    // it.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(out) && out >= 0 &&
           out <= longest_run_seconds;
}

// Why a script may not write the key this way; empty when it may.
std::string key_refusal(const std::string& key, bool text) {
    const key_info* row = find_key(key);
    if (row == nullptr) return "there is no key " + json_quote(key) + " in the game";
    // Both sides are yes-or-no answers to whether the key holds text, so unequal means that the
    // wrong one of set and sets was used.
    if ((row->kind == key_kind::text) != text) {
        return json_quote(key) + (text ? " holds a number: use set" : " holds a text: use sets");
    }
    return {};
}

// Texts are quoted and numbers are not, so the number 5, the text "5", an empty text and an absent
// key all print differently.
std::string value_text(const std::optional<platform::stored_value>& value) {
    if (!value) return "(absent)";
    if (const auto* i = std::get_if<std::int32_t>(&*value)) return std::to_string(*i);
    return json_quote(std::get<std::string>(*value));
}

}  // namespace

// Nothing is opened here; start_app does that once run begins, where a failure can be reported.
script_driver::script_driver(options opts, std::ostream& out) : opts_(std::move(opts)), out_(out) {}

// Closes the game before the members it was built on are destroyed.
script_driver::~script_driver() {
    stop_app();
}

bool script_driver::start_app() {
    // Made once and kept over a restart, so the clock, the scripted answers and the open recording
    // carry on as the outside world would when a game is closed and opened again.
    if (!world_) {
        world_ = std::make_unique<platform::fake_platform>(opts_.seed);
        world_->saves.use(save_codec_);
        if (opts_.record_file) {
            // An earlier file of that name is emptied. Binary mode keeps line ends from being
            // translated, and replay opens the file the same way.
            record_out_.open(*opts_.record_file, std::ios::binary | std::ios::trunc);
            if (!record_out_) {
                out_ << "error: cannot write the recording " << json_quote(opts_.record_file->string()) << '\n';
                return false;
            }
            recorder_ = std::make_unique<play_recorder>(world_->os, record_out_);
        }
    }
    // memory_ belongs to the driver and not to the game, so what was saved in it is still there
    // after a restart.
    platform::persistence* backing = &memory_;
    // A bare file name has an empty parent path and means the current directory, so it skips the
    // folder check.
    if (opts_.store_file) {
        // A typo in the folder is not a new folder somewhere.
        if (const auto folder = opts_.store_file->parent_path();
            !folder.empty() && !std::filesystem::is_directory(folder)) {
            out_ << "error: the folder " << json_quote(folder.string()) << " of the store does not exist\n";
            return false;
        }
        platform::result outcome;
        file_store_ = platform::sqlite_store::open(*opts_.store_file, outcome);
        // A null store means the open failed, and outcome then holds the reason.
        if (!file_store_) {
            out_ << "error: " << outcome.error << '\n';
            return false;
        }
        backing = file_store_.get();
    }
    // When recording, both the services and the store are handed to the game through the recorder
    // instead of directly. The host belongs to the runtime, so the input listener has to be set
    // again for each new game.
    if (recorder_) {
        runtime_ = std::make_unique<game_runtime>(recorder_->services(), recorder_->store(*backing));
        runtime_->host().set_input_listener(recorder_.get());
    } else {
        runtime_ = std::make_unique<game_runtime>(world_->os, *backing);
    }
    if (auto r = runtime_->open(); !r) {
        out_ << "error: " << r.error << '\n';
        return false;
    }
    // The game's own time starts again from zero with each opening, while world_->clock runs on
    // from where it was.
    frame_ = 0;
    return true;
}

// The runtime was built on the file store, so it has to go first.
void script_driver::stop_app() {
    runtime_.reset();
    file_store_.reset();
}

void script_driver::run_frames(long frames) {
    for (long i = 0; i < frames; ++i) {
        // Counted before use, so the first frame after opening runs at 1/60 of a second and not at
        // zero.
        ++frame_;
        world_->clock.advance(frame_seconds);
        // Worked out from the count and not summed up, so rounding does not build up over a long
        // run: frame 90 falls at exactly 1.5 seconds.
        const double now = static_cast<double>(frame_) / 60.0;
        // The frame line must come before the frame itself, so that what the game asks for during
        // it is recorded after it.
        if (recorder_) recorder_->frame(now);
        runtime_->frame(now);
        note_save(runtime_->last_commit());
        log_.take(world_->log);  // a year of frames keeps a count, not a copy a frame
    }
}

// Returns false so that a command can end the script with return fail(...); execute passes that on
// and play_line turns it into status 2.
bool script_driver::fail(const std::string& message) {
    out_ << "error: " << message << '\n';
    return false;
}

// For something the game would not allow, such as pressing a hidden button. The command still
// counts as carried out, so a script can test for the refusal.
void script_driver::refuse(const std::string& message) {
    out_ << "refused: " << message << '\n';
}

// Gives 1 when the game cannot be opened, 2 when a line fails, and otherwise what finish decides.
int script_driver::run(std::istream& in) {
    if (!start()) return 1;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank lines and remarks count too, so the number in an error matches the one an editor
        // shows.
        ++number;
        // Editors may put a byte-order mark before the first line.
        if (number == 1 && line.starts_with(byte_order_mark)) line.erase(0, byte_order_mark.size());
        if (play_line(line, number) != 0) {
            // A script that fails still closes its recording, so the play up to that point can be
            // replayed.
            end_recording();
            return 2;
        }
    }
    return finish();
}

bool script_driver::start() {
    return start_app();
}

int script_driver::play_line(std::string line, int number) {
    // getline leaves the carriage return of a Windows line end in place, and it would otherwise
    // become part of the last argument.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Never echoed: the terminal or the golden file would get the raw byte.
    if (line.find('\0') != std::string::npos) {
        out_ << "error: line " << number << ": a NUL byte inside the line\n";
        return 2;
    }
    const auto first = line.find_first_not_of(" \t");
    // Blank lines and remarks stop here, before the load and the commit below, so they leave no
    // mark on the game or the recording.
    if (first == std::string::npos || line[first] == '#') return 0;
    // Just the leading blanks go. Those at the end stay, as they may belong to a text argument.
    line = line.substr(first);
    // The command has already printed its reason, so nothing is added here.
    if (!execute(line)) return 2;
    // Faults the game met while the command ran are collected afterwards, and the whole batch is
    // printed before the script stops.
    if (const auto faults = runtime_->take_faults(); !faults.empty()) {
        for (const auto& f : faults) out_ << "error: line " << number << ": " << f << '\n';
        return 2;
    }
    // Looked at after the faults, which therefore win when one command causes both.
    if (const std::string e = world_->random.take_error(); !e.empty()) {
        out_ << "error: line " << number << ": " << e << '\n';
        return 2;
    }
    // Between commands is between frames: loads asked for take effect and
    // what changed is saved.
    record({"between", {}, {}});
    // The load comes before the commit, so that what the new screen changes is saved by the same
    // commit. The replayer does the two in this order for a between line.
    runtime_->host().apply_pending_load();
    commit();
    // Flushed after each command, so someone typing commands or reading through a pipe sees the
    // answer before the next one.
    out_.flush();
    return 0;
}

int script_driver::finish() {
    end_recording();
    // The run goes on after a failed save, as the game does, but does not end well.
    return save_failed_ ? 2 : 0;
}

void script_driver::record(const platform::record_line& line) {
    if (recorder_) recorder_->write(line);
}

void script_driver::end_recording() {
    // A restart that could not open its store leaves no runtime, and then there is no store to
    // close the recording with.
    if (!recorder_ || !runtime_) return;
    // Commits what is still unsaved first, so that the recording's end is written from a store
    // that has been through its last commit.
    commit();
    recorder_->end(runtime_->store());
    if (!recorder_->good()) out_ << "error: the recording could not be written whole\n";
}

int script_driver::replay(const std::filesystem::path& recording, std::ostream& out) {
    std::ifstream in(recording, std::ios::binary);
    if (!in) {
        out << "replay: cannot read " << json_quote(recording.string()) << '\n';
        return 2;
    }
    // The outcome's status is passed on as the exit status, with 2 also used above for a file that
    // cannot be opened.
    const replayer::outcome played = replayer::play(in);
    out << played.message << '\n';
    return played.status;
}

// A replay is a look at another game: this one goes on as it was.
bool script_driver::replay_file(const std::string& rest, const std::string&) {
    if (rest.empty()) return fail("replay needs a recording");
    // The status is dropped on purpose: a replay that differs prints its message, and the script
    // goes on.
    replay(rest, out_);
    return true;
}

void script_driver::commit() {
    runtime_->commit();
    note_save(runtime_->last_commit());
}

void script_driver::note_save(const platform::result& saved) {
    // Prints the first failure of a row and stays quiet until a save works again: good, bad, bad,
    // good, bad prints two errors. save_failed_ is not cleared by a later success, and finish
    // reads it for the exit status.
    if (!saved && saving_) out_ << "error: save: " << saved.error << '\n';
    if (!saved) save_failed_ = true;
    saving_ = saved.ok;
}

// clang-format off
const std::span<const script_driver::command> script_driver::commands() {
    // Static, because the returned span points into it. The order is the one the help prints, and
    // an empty usage text has a meaning of its own: execute then refuses an argument.
    static constexpr std::array table{
        command{"minute",        "N",                                  &script_driver::answer_minute},
        command{"respond",       "STATUS TEXT",                        &script_driver::answer_status},
        command{"offline",       "",                                   &script_driver::go_offline},
        command{"draws",         "V...",                               &script_driver::queue_draws},
        command{"open",          "NAME",                               &script_driver::open_screen},
        command{"run",           "SECONDS",                            &script_driver::run_seconds},
        command{"frames",        "N",                                  &script_driver::run_frame_count},
        command{"press",         "WIDGET",                             &script_driver::press_button},
        command{"call",          "CLASS.METHOD [ARG]",                 &script_driver::call_action},
        command{"type",          "WIDGET TEXT",                        &script_driver::type_text},
        command{"choose",        "WIDGET TEXT",                        &script_driver::choose_option},
        command{"key",           "NAME",                               &script_driver::press_key},
        command{"focus",         "",                                   &script_driver::print_focus},
        command{"set",           "KEY INT",                            &script_driver::set_number},
        command{"sets",          "KEY TEXT",                           &script_driver::set_text},
        command{"get",           "KEY...",                             &script_driver::print_keys},
        command{"keys",          "",                                   &script_driver::print_store},
        command{"widget",        "NAME",                               &script_driver::print_widget},
        command{"toast",         "",                                   &script_driver::print_toast},
        command{"notifications", "",                                   &script_driver::print_notifications},
        command{"notify",        "KIND on|off",                        &script_driver::switch_notifications},
        command{"quiet",         "FROM TO",                            &script_driver::set_quiet_hours},
        command{"log",           "",                                   &script_driver::print_log},
        command{"links",         "",                                   &script_driver::print_links},
        command{"audio",         "",                                   &script_driver::print_audio},
        command{"screen",        "",                                   &script_driver::print_screen},
        command{"away",          "",                                   &script_driver::print_away},
        command{"journal",       "[N]",                                &script_driver::print_journal},
        command{"forecast",      "",                                   &script_driver::print_forecast},
        command{"restart",       "",                                   &script_driver::restart},
        command{"advert",        "ready|unready|finish|skip|fail TEXT", &script_driver::play_advert},
        command{"review",        "ok|error",                           &script_driver::answer_review},
        command{"export",        "",                                   &script_driver::export_game},
        command{"import",        "TEXT",                               &script_driver::import_game},
        command{"replay",        "FILE",                               &script_driver::replay_file},
    };
    return table;
}
// clang-format on

std::string script_driver::commands_help(std::size_t width) {
    std::string text = "Commands:";
    std::size_t column = text.size();
    bool first = true;
    for (const command& c : commands()) {
        // column is the length of the current line. The 3 below is for the bar and its spaces and
        // the 2 keeps room for a closing bar: at width 80 and column 60, an item of 15 characters
        // fits exactly and one of 16 moves to the next line.
        const std::string item = std::string(c.name) + (c.usage.empty() ? "" : " ") + std::string(c.usage);
        // " | item" fits, or the bar ends the line and the item starts the next.
        if (!first && column + 3 + item.size() + 2 > width) {
            text += " |\n  " + item;
            column = 2 + item.size();
        } else {
            text += (first ? " " : " | ") + item;
            column += (first ? 1 : 3) + item.size();
        }
        first = false;
    }
    return text + '\n';
}

bool script_driver::execute(const std::string& line) {
    const auto [name, rest] = split_first(line);
    const auto all = commands();
    // A structured binding is not captured: not every compiler takes that yet.
    const auto found =
        std::find_if(all.begin(), all.end(), [&wanted = name](const command& c) { return c.name == wanted; });
    if (found == all.end()) return fail("unknown command: " + line);
    // A command without arguments says so rather than ignoring them.
    if (found->usage.empty() && !rest.empty()) return fail(name + " takes no argument");
    // The handler gets the arguments and the whole line; the line is there for its error messages.
    return (this->*(found->run))(rest, line);
}

// Null while no screen is loaded, so callers check before they use it.
engine::screen* script_driver::shown() {
    return runtime_->host().current();
}

bool script_driver::answer_minute(const std::string& rest, const std::string& line) {
    std::int32_t minute = 0;
    if (!parse_int(rest, minute)) return fail("minute needs a 32-bit whole number: " + line);
    // The text goes out as it was typed, with status 200; parsing it served only to check it.
    world_->http.answer(200, rest);
    return true;
}

bool script_driver::answer_status(const std::string& rest, const std::string& line) {
    const auto [status_text, body] = split_first(rest);
    int status = 0;
    if (!parse_int(status_text, status) || status < 100 || status > 999) {
        return fail("respond needs a status code and a text: " + line);
    }
    // A script line cannot contain a line break, so the body may write one as \n, which is turned
    // into the real character here.
    world_->http.answer(status, unescape_script_text(body));
    return true;
}

bool script_driver::go_offline(const std::string&, const std::string&) {
    world_->http.go_offline();
    return true;
}

bool script_driver::queue_draws(const std::string& rest, const std::string& line) {
    std::istringstream values(rest);
    std::string token;
    bool any = false;
    while (values >> token) {
        std::int32_t value = 0;
        // Values before the bad one are already queued by then, which does not matter because the
        // script ends here.
        if (!parse_int(token, value)) return fail("draws needs 32-bit whole numbers: " + line);
        world_->random.queue(value);
        any = true;
    }
    if (!any) return fail("draws needs at least one value");
    return true;
}

bool script_driver::open_screen(const std::string& rest, const std::string&) {
    if (rest.empty()) return fail("open needs a screen name");
    // A missing screen is a refusal and not an error, and it is found before anything is recorded,
    // so the replayer is not asked to open a screen that does not exist.
    if (!runtime_->host().has_screen(rest)) {
        refuse("there is no screen named " + json_quote(rest));
    } else {
        record({"open", {}, rest});
        runtime_->open_screen(rest);
    }
    return true;
}

bool script_driver::run_seconds(const std::string& rest, const std::string& line) {
    double seconds = 0;
    if (!parse_seconds(rest, seconds)) return fail("run needs a number of seconds up to a year: " + line);
    // Rounded to the nearest frame: 0.01 seconds is 0.6 of a frame and runs one, while 0.005 is
    // 0.3 and runs none.
    run_frames(std::lround(seconds * 60.0));
    return true;
}

bool script_driver::run_frame_count(const std::string& rest, const std::string& line) {
    long frames = 0;
    // The sign is checked separately because parse_int accepts the range of the type, negative
    // numbers included.
    if (!parse_int(rest, frames) || frames < 0 || frames > longest_run_frames) {
        return fail("frames needs a whole number of frames up to a year: " + line);
    }
    run_frames(frames);
    return true;
}

bool script_driver::press_button(const std::string& rest, const std::string&) {
    if (rest.empty()) return fail("press needs a widget name");
    engine::screen* screen = shown();
    // The tests run from the plainest reason to the subtlest: no such button, hidden, not
    // interactable, then covered by another widget at its middle. Each refusal leaves the game and
    // the recording as they were, and the click line is written once the press is sure to happen.
    engine::widget* w = screen != nullptr ? screen->find(rest) : nullptr;
    if (w == nullptr || w->kind() != engine::widget_kind::button) {
        refuse("there is no button " + json_quote(rest));
    } else if (!w->visible()) {
        refuse(json_quote(rest) + " is hidden");
    } else if (!w->interactable()) {
        refuse(json_quote(rest) + " is not interactable");
    } else if (const engine::widget* top = screen->topmost_at(centre(w->placed_frame())); top != w) {
        // As a player would: a click on its middle.
        refuse(json_quote(rest) + " is covered by " + json_quote(top != nullptr ? top->name() : std::string()));
    } else {
        // A press between frames is a frame of its own: it ends with the commit.
        record({"click", {rest}, {}});
        w->press();
        commit();
    }
    return true;
}

bool script_driver::press_key(const std::string& rest, const std::string& line) {
    const std::optional<engine::key> k = engine::key_named(rest);
    // A wrong key name ends the script, and the message lists the valid names from the engine's
    // own table, so it cannot fall behind it.
    if (!k) {
        std::string names;
        for (const engine::key_row& row : engine::key_table())
            names += (names.empty() ? "" : ", ") + std::string(row.name);
        return fail("key needs one of " + names + ": " + line);
    }
    // As a press: a frame of its own, ending with the commit.
    record({"presskey", {rest}, {}});
    // Acts at once, which is why the line says presskey: the replayer presses that one
    // immediately, but queues a key line for the next frame.
    runtime_->host().press_key(*k);
    commit();
    return true;
}

bool script_driver::print_focus(const std::string&, const std::string&) {
    const engine::widget* w = runtime_->host().focused();
    out_ << "focus: " << (w != nullptr ? w->name() : std::string("none")) << '\n';
    return true;
}

bool script_driver::call_action(const std::string& rest, const std::string& line) {
    const auto [action, argument] = split_first(rest);
    if (action.empty() || action.find('.') == std::string::npos) return fail("call needs CLASS.METHOD: " + line);
    engine::screen* screen = shown();
    // Written before the call, even if no such action turns out to exist. The replayer ignores a
    // missing action and commits as well, so both sides stay in step.
    record({"call", {action}, argument});
    if (screen == nullptr || !screen->call(action, argument)) refuse("there is no action " + action + " here");
    commit();
    return true;
}

// Prints the refusal itself before returning null, so a caller has nothing more to say and simply
// lets the script go on. A widget of the right name but the wrong kind counts as missing.
engine::widget* script_driver::find_control(const std::string& name, engine::widget_kind kind, const char* what) {
    engine::screen* screen = shown();
    engine::widget* w = screen != nullptr ? screen->find(name) : nullptr;
    if (w != nullptr && w->kind() == kind) return w;
    refuse(std::string("there is no ") + what + ' ' + json_quote(name));
    return nullptr;
}

bool script_driver::type_text(const std::string& rest, const std::string&) {
    const auto [name, text] = split_first(rest);
    if (name.empty()) return fail("type needs a widget name");
    // Writes no recording line of its own, unlike press and call; start_app makes the recorder the
    // host's input listener.
    if (find_control(name, engine::widget_kind::input_field, "input field") != nullptr)
        runtime_->host().type_text(name, text);
    return true;
}

bool script_driver::choose_option(const std::string& rest, const std::string&) {
    const auto [name, text] = split_first(rest);
    if (name.empty()) return fail("choose needs a widget name");
    engine::widget* w = find_control(name, engine::widget_kind::dropdown, "dropdown");
    if (w == nullptr) return true;
    const auto& choices = w->options();
    // The option must match in full, case included. The host wants an index, so the position of
    // the first match is passed; with two equal options the second cannot be reached this way.
    const auto it = std::find(choices.begin(), choices.end(), text);
    if (it == choices.end()) {
        refuse(json_quote(name) + " has no option " + json_quote(text));
    } else {
        runtime_->host().choose(name, static_cast<int>(it - choices.begin()));
    }
    return true;
}

bool script_driver::set_number(const std::string& rest, const std::string& line) {
    const auto [key, number] = split_first(rest);
    std::int32_t value = 0;
    if (key.empty() || !parse_int(number, value)) return fail("set needs a key and a 32-bit integer: " + line);
    // Checked against the key schema before anything is recorded or stored. A wrong key ends the
    // script, since it is a mistake in the script and not an answer from the game.
    if (const std::string why = key_refusal(key, false); !why.empty()) return fail(why);
    record({"set", {key, "i", std::to_string(value)}, {}});
    runtime_->store().setInt(key, value);
    return true;
}

bool script_driver::set_text(const std::string& rest, const std::string&) {
    // The text is stored as typed, without reading escapes, so \n stays two characters. With
    // nothing after the key, an empty text is written.
    const auto [key, text] = split_first(rest);
    if (key.empty()) return fail("sets needs a key");
    if (const std::string why = key_refusal(key, true); !why.empty()) return fail(why);
    record({"set", {key, "s"}, text});
    runtime_->store().setString(key, text);
    return true;
}

bool script_driver::print_keys(const std::string& rest, const std::string&) {
    std::istringstream keys(rest);
    std::string key;
    bool any = false;
    while (keys >> key) {
        // Names are not checked against the schema here, so asking for a key that the store does
        // not hold prints (absent) instead of ending the script.
        out_ << key << " = " << value_text(runtime_->store().find(key)) << '\n';
        any = true;
    }
    if (!any) return fail("get needs at least one key");
    return true;
}

bool script_driver::print_store(const std::string&, const std::string&) {
    const statestore& store = runtime_->store();
    // Sorted keys give the same listing for the same contents, whatever order they were written
    // in.
    for (const auto& key : store.sorted_keys()) out_ << key << " = " << value_text(store.find(key)) << '\n';
    return true;
}

bool script_driver::print_toast(const std::string&, const std::string&) {
    const Toast* t = Toast::Instance(runtime_->host());
    // No toast object and one that is not showing print alike.
    if (t == nullptr || !t->isToasting()) {
        out_ << "toast: none\n";
    } else {
        out_ << "toast: " << json_quote(t->text()) << ' ' << number_text(t->duration()) << "s\n";
    }
    return true;
}

bool script_driver::print_away(const std::string&, const std::string&) {
    out_ << away_lines(runtime_->events().last_away());
    return true;
}

bool script_driver::print_journal(const std::string& rest, const std::string& line) {
    const auto& events = runtime_->events().events();
    // Without an argument the count is that of the whole journal, so everything is listed.
    std::int32_t last = static_cast<std::int32_t>(events.size());
    if (!rest.empty() && (!parse_int(rest, last) || last < 1))
        return fail("journal takes one number of events, at least 1: " + line);
    out_ << journal_lines(events, static_cast<std::size_t>(last));
    return true;
}

bool script_driver::print_forecast(const std::string&, const std::string&) {
    out_ << forecast_lines(scheduled(runtime_->store()), project_stores(runtime_->context()));
    return true;
}

bool script_driver::print_notifications(const std::string&, const std::string&) {
    const auto& sent = world_->notifications.sent_notifications();
    // The position is kept between calls, so each notification prints once. world_ outlasts a
    // restart, so the list and this position stay in step across one.
    for (; notifications_seen_ < sent.size(); ++notifications_seen_) {
        const auto& [n, sent_at] = sent[notifications_seen_];
        // Whole-number division drops a part minute: a difference of 150 seconds prints as +2.
        const std::int64_t minutes = (n.fire_time - sent_at) / 60;
        out_ << "notification: " << json_quote(n.title) << ' ' << json_quote(n.text) << " +" << minutes << ' '
             << n.small_icon << ' ' << n.large_icon << ' ' << n.channel_id << '\n';
    }
    return true;
}

bool script_driver::switch_notifications(const std::string& rest, const std::string& line) {
    const auto [kind, state] = split_first(rest);
    // Starts from the rules now in force and changes one of them, so saving the full set leaves
    // the other kinds and the quiet hours alone.
    notification_rules rules = notification_rules::of(runtime_->context());
    for (const notification_kind_row& row : notification_kinds) {
        if (notification_kind_name(row.kind) != kind) continue;
        // Leaves the loop for the shared message below, which covers a wrong state as well as an
        // unknown kind.
        if (state != "on" && state != "off") break;
        rules.set_sends(row.kind, state == "on");
        return save_notification_rules(rules);
    }
    std::string kinds;
    for (const notification_kind_row& row : notification_kinds)
        kinds += (kinds.empty() ? "" : ", ") + std::string(notification_kind_name(row.kind));
    return fail("notify needs a kind (" + kinds + ") and on or off: " + line);
}

bool script_driver::set_quiet_hours(const std::string& rest, const std::string& line) {
    const auto [from_text, to_text] = split_first(rest);
    // Both times must be readable before anything changes. Their order is not checked here, so a
    // stretch over midnight such as 22:00 07:00 gets past this point.
    const std::optional<std::int32_t> from = minute_of_day(from_text);
    const std::optional<std::int32_t> to = minute_of_day(to_text);
    if (!from || !to) return fail("quiet needs two times of day, HH:MM HH:MM: " + line);
    notification_rules rules = notification_rules::of(runtime_->context());
    rules.set_quiet_hours(*from, *to);
    return save_notification_rules(rules);
}

bool script_driver::save_notification_rules(const notification_rules& rules) {
    // The choices go to the settings store and not into the saved game. A failed save ends the
    // script.
    if (const platform::result saved = world_->settings_store.save_notification_choices(rules.written()); !saved)
        return fail("the notification choices cannot be saved: " + saved.error);
    return true;
}

bool script_driver::print_log(const std::string&, const std::string&) {
    // Takes what was logged since the last frame, as commands can log outside frames too. print
    // then empties the digest, so a second log straight after shows nothing old.
    log_.take(world_->log);
    out_ << log_.print();
    return true;
}

bool script_driver::print_links(const std::string&, const std::string&) {
    const auto& links = world_->browser.links();
    // As with notifications, the position moves on, so a link is printed once.
    for (; links_seen_ < links.size(); ++links_seen_) out_ << "link: " << links[links_seen_] << '\n';
    return true;
}

bool script_driver::print_audio(const std::string&, const std::string&) {
    for (const auto& s : world_->audio.sources()) {
        out_ << "audio: " << json_quote(s.name) << ' ' << platform::to_string(s.state) << '\n';
    }
    return true;
}

bool script_driver::print_screen(const std::string&, const std::string&) {
    const engine::screen* screen = shown();
    out_ << "screen: " << (screen != nullptr ? screen->name() : std::string("none")) << '\n';
    return true;
}

bool script_driver::restart(const std::string&, const std::string&) {
    // Written while the old game still stands; the replayer closes and reopens its own game on
    // this line. If the new start fails, the script ends.
    record({"restart", {}, {}});
    stop_app();
    return start_app();
}

// The advertising service's side: readiness and how the shown advert ends.
bool script_driver::play_advert(const std::string& rest, const std::string& line) {
    const auto [what, text] = split_first(rest);
    platform::scripted_adverts& ads = world_->adverts;
    platform::result ended;
    // The test for empty text makes "ready now" fall through to the usage error instead of
    // dropping the extra word.
    if (what == "ready" && text.empty()) {
        ads.make_ready("rewardedVideo");
    } else if (what == "unready" && text.empty()) {
        ads.make_unready();
    } else if ((what == "finish" || what == "skip") && text.empty()) {
        // These two can be turned down, and the reason is then printed as a refusal below, which
        // does not end the script.
        ended = what == "finish" ? ads.finish() : ads.skip();
    } else if (what == "fail" && !text.empty()) {
        ads.fail(text);
    } else {
        return fail("advert needs ready, unready, finish, skip or fail TEXT: " + line);
    }
    if (!ended) refuse(ended.error);
    // Between commands is between frames, where the service calls back.
    ads.poll(runtime_->host().now());
    return true;
}

bool script_driver::answer_review(const std::string& rest, const std::string& line) {
    platform::result answered;
    if (rest == "ok") {
        answered = world_->review.answer_ok();
    } else if (rest == "error") {
        const std::string why = "the store could not show the review prompt";
        answered = world_->review.answer_error(why);
    } else {
        return fail("review needs ok or error: " + line);
    }
    // An answer that the fake turns down is a refusal and the script goes on, while a wrong word
    // after review is an error and ends it.
    if (!answered) refuse(answered.error);
    return true;
}

bool script_driver::print_widget(const std::string& name, const std::string&) {
    if (name.empty()) return fail("widget needs a name");
    const engine::screen* screen = shown();
    const engine::widget* w = screen != nullptr ? screen->find_any(name) : nullptr;
    // A missing widget is an answer here and not a refusal, so a script can check that something
    // is absent.
    if (w == nullptr) {
        out_ << name << ": none\n";
        return true;
    }
    using engine::widget_kind;
    const widget_kind kind = w->kind();
    // Put together in its own stream and printed as one line. The parts after the kind depend on
    // it, so a label shows its text and alpha but has no interactable part.
    std::ostringstream line;
    line << name << ": " << engine::to_string(kind);
    if (kind == widget_kind::label || kind == widget_kind::button || kind == widget_kind::input_field) {
        line << " text=" << json_quote(w->text());
    }
    if (kind == widget_kind::dropdown) line << " selected=" << json_quote(w->selected_text());
    if (kind == widget_kind::image || kind == widget_kind::sprite) line << " picture=" << json_quote(w->picture());
    line << " visible=" << (w->visible() ? 1 : 0);
    // Printed just for a removed widget, so other lines do not carry the field.
    if (w->removed()) line << " removed=1";
    if (kind == widget_kind::button || kind == widget_kind::input_field || kind == widget_kind::dropdown) {
        line << " interactable=" << (w->interactable() ? 1 : 0);
    }
    if (kind == widget_kind::image || kind == widget_kind::sprite || kind == widget_kind::label) {
        line << " alpha=" << number_text(w->alpha());
    }
    line << " scale=" << number_text(w->scale());
    line << " x=" << number_text(w->position().x) << " y=" << number_text(w->position().y);
    for (const auto& [parameter, value] : w->parameters()) line << " param " << parameter << '=' << (value ? 1 : 0);
    out_ << line.str() << '\n';
    return true;
}

bool script_driver::export_game(const std::string&, const std::string&) {
    const platform::zlib_save_codec codec;
    out_ << game_save(codec).export_text(runtime_->store()) << '\n';
    return true;
}

// A refused import is an answer, not a broken script: the script goes on.
bool script_driver::import_game(const std::string& rest, const std::string&) {
    const platform::zlib_save_codec codec;
    statestore& store = runtime_->store();
    // Worked out once and written to the recording, so the replayer uses this same minute instead
    // of deriving one of its own.
    const std::int64_t now = game_save::current_minute(store, world_->clock.unix_seconds());
    record({"import", {std::to_string(now)}, rest});
    const platform::result imported = game_save(codec).import_text(store, rest, now, [this](const std::string& game) {
        // The replaced game's text is kept in memory for the length of the run, and success is
        // reported back to the import.
        replaced_games_.push_back(game);
        return platform::result::success();
    });
    if (!imported) {
        out_ << "error: import: " << imported.error << '\n';
        return true;
    }
    // The shown screen was drawn from the replaced game.
    if (const engine::screen* s = shown(); s != nullptr) {
        const std::string name = s->name();  // the screen goes as it reloads
        // No open line is recorded for this reload, because the replayer reopens the shown screen
        // itself after an import that succeeds.
        runtime_->open_screen(name);
    }
    out_ << "imported\n";
    return true;
}

}  // namespace durnhollow
