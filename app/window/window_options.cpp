/*
 * Reads the window's command-line flags into window_options and writes their help lines, both from
 * the same CLI11 description. Parsing has two steps: CLI11 sorts the arguments into optional texts
 * and switches, then parse() checks these in turn and copies them to the caller's options. The
 * first problem found ends it with a failure result; values checked earlier may already be copied
 * by then, so the options are for use only after success.
 */
#include "app/window/window_options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/real/command_line_error.h"
#include "platform/real/quoted_text.h"

namespace durnhollow {
namespace {

// The whole text must be a number. from_chars also reads "inf" and "nan", which isfinite turns
// away; "-1" fails too, and 0 is allowed. out may change even when this returns false: "2s" stores
// 2 before the leftover "s" is noticed.
bool parse_seconds(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0.0;
}

// A stream writes 3.0 as "3", where std::to_string would give "3.000000".
std::string seconds_text(double seconds) {
    std::ostringstream out;
    out << seconds;
    return out.str();
}

// The flags as CLI11 reads them; values stay text until checked below, so
// that a bad one is named in our words.
struct window_command_line {
    CLI::App app;
    std::optional<std::string> screenshot;
    std::optional<std::string> screenshot_after;
    std::optional<std::string> widget_boxes;
    std::optional<std::string> quit_after;
    bool first_frame_exit = false;
    bool debug_first_wave = false;
    std::optional<std::string> export_file;
    std::optional<std::string> import_file;
    std::optional<std::string> record_file;
    bool restore_latest = false;

    // The option callbacks set up here keep references to this object's own fields, so it has to
    // stay where it was built while app is in use. The order of the calls is the order help()
    // prints.
    window_command_line() {
        app.set_help_flag();  // main() answers --help and --version before anything else
        app.allow_extras();   // so that an unknown flag gets our message
        const auto text_option = [this](const char* name, std::optional<std::string>& into, const char* value_name,
                                        const std::string& help) {
            // Of a repeated flag the last value counts: --quit-after 5 --quit-after 9 leaves "9".
            app.add_option_function<std::string>(
                   name, [&into](const std::string& value) { into = value; }, help)
                ->type_name(value_name)
                ->trigger_on_parse()
                ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        };
        text_option("--screenshot", screenshot, "FILE", "save a picture of the window to FILE (PNG)");
        text_option("--screenshot-after", screenshot_after, "SECONDS",
                    "when to save it (default " + seconds_text(window_options{}.screenshot_after) + ")");
        text_option("--widget-boxes", widget_boxes, "FILE",
                    "for tests: F10 writes where the shown screen's widgets stand to FILE");
        text_option("--quit-after", quit_after, "SECONDS", "close the game after that long (default: never)");
        text_option("--export", export_file, "FILE",
                    "write the whole game as one line of text to FILE (- for standard output), without a window");
        text_option(
            "--import", import_file, "FILE",
            "replace the game with the one FILE holds (the replaced game is kept in backups/), without a window");
        text_option("--record", record_file, "FILE",
                    "record the game as it plays in FILE, to be played again with durnhollow-driver --replay FILE");
        // With the override disabled, --restore-latest=false is an error instead of a quiet off;
        // the same holds for the switches below.
        app.add_flag("--restore-latest", restore_latest,
                     "put the newest sound backup in place of a damaged saved game (moved aside, never deleted), "
                     "without a window")
            ->disable_flag_override();
        app.add_flag("--first-frame-exit", first_frame_exit, "close the game once the first frame is shown")
            ->disable_flag_override();
        app.add_flag("--debug-first-wave", debug_first_wave,
                     "for developers: send the first titan wave at once, as the tutorial does (a new game only)")
            ->disable_flag_override();
        // These two are here for the help text: parse() does not look at whether they were given.
        app.add_flag("--help")->description("show this help")->disable_flag_override();
        app.add_flag("--version")->description("show the version")->disable_flag_override();
    }
};

// A flag that was not given succeeds and leaves out alone, which is how the default of
// screenshot_after survives.
platform::result take_seconds(const char* name, const std::optional<std::string>& text, double& out) {
    if (!text) return platform::result::success();
    if (!parse_seconds(*text, out))
        return platform::result::failure(std::string(name) + " needs a number of seconds, not " +
                                         platform::quoted_text(*text));
    return platform::result::success();
}

}  // namespace

platform::result window_options::parse(const std::vector<std::string>& args, window_options& out) {
    window_command_line line;
    try {
        // CLI11 takes a vector of arguments last first and works from its back, hence the reversed
        // copy; in plain order a value would be met before its flag.
        line.app.parse(std::vector<std::string>(args.rbegin(), args.rend()));
    } catch (const CLI::ParseError& error) {
        return platform::result::failure(platform::command_line_error(error));
    }
    // allow_extras() lets unknown arguments through to here, and the first of them is named.
    if (const std::vector<std::string> extra = line.app.remaining(); !extra.empty())
        return platform::result::failure("Unknown option " + platform::quoted_text(extra.front()) + " (try --help)");

    if (line.screenshot) {
        if (line.screenshot->empty()) return platform::result::failure("--screenshot needs a file name");
        out.screenshot_file = *line.screenshot;
    }
    if (line.widget_boxes) {
        if (line.widget_boxes->empty()) return platform::result::failure("--widget-boxes needs a file name");
        out.widget_boxes_file = *line.widget_boxes;
    }
    if (auto r = take_seconds("--screenshot-after", line.screenshot_after, out.screenshot_after); !r) return r;
    // Read into a plain double first, so that quit_after stays unset without the flag, and a given
    // 0 remains different from never.
    if (line.quit_after) {
        double seconds = 0.0;
        if (auto r = take_seconds("--quit-after", line.quit_after, seconds); !r) return r;
        out.quit_after = seconds;
    }
    if (line.export_file && line.export_file->empty())
        return platform::result::failure("--export needs a file name or -");
    if (line.import_file && line.import_file->empty()) return platform::result::failure("--import needs a file name");
    // Counts how many of the three were given: --export with --import makes 2 and is refused,
    // while none or one passes.
    if ((line.export_file ? 1 : 0) + (line.import_file ? 1 : 0) + (line.restore_latest ? 1 : 0) > 1)
        return platform::result::failure("--export, --import and --restore-latest go one at a time");
    out.restore_latest = line.restore_latest;
    out.export_file = line.export_file;
    out.import_file = line.import_file;
    if (line.record_file && line.record_file->empty()) return platform::result::failure("--record needs a file name");
    out.record_file = line.record_file;
    // These two are only ever switched on, so a true already in out stays. restore_latest and the
    // export, import and record files are overwritten whether given or not.
    if (line.first_frame_exit) out.first_frame_exit = true;
    if (line.debug_first_wave) out.debug_first_wave = true;
    return platform::result::success();
}

std::string window_options::help() {
    const window_command_line line;
    const CLI::Formatter format;
    std::string text;
    // The false asks for the layout of a named option rather than a positional one.
    for (const CLI::Option* o : line.app.get_options()) text += format.make_option(o, false);
    return text;
}

}  // namespace durnhollow
