/*
 * Turns the command line into one run: help, version, a replay, or a script from a file or
 * standard input. drive checks the whole command line before it builds a driver and hands back the
 * exit status. Status 0 answers help and version, 2 means a refused command line or an unreadable
 * script, and 1 an exception that reached main; otherwise the status is the one the run or replay
 * returned.
 */
#include <CLI/CLI.hpp>
#include <charconv>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "app/driver/script_driver.h"
#include "platform/real/command_line_error.h"
#include "platform/real/quoted_text.h"

namespace {

constexpr const char* program = "durnhollow-driver";

constexpr const char* about =
    "Plays Durnhollow headless from a script (one command a line; standard input when\n"
    "no SCRIPT is named). The outside world is faked and time is virtual; the store is\n"
    "kept in memory unless --store names a store file.";
// Usage line first, then what the program does, every option and the commands.
std::string usage(const CLI::App& app) {
    const CLI::Formatter format;
    std::string text = std::string("Usage: ") + program + " [OPTION]... [SCRIPT]\n" + about + "\n\n";
    for (const CLI::Option* option : app.get_options()) text += format.make_option(option, false);
    return text + "\n" + durnhollow::script_driver::commands_help();
}

// Hands back the status so that a caller can refuse and leave in one return statement.
int refuse(const std::string& message) {
    std::cerr << program << ": " << message << "\nTry '" << program << " --help' for the options.\n";
    return 2;
}

int drive(int argc, char** argv) {
    durnhollow::script_driver::options opts;
    CLI::App app(about, program);
    app.set_help_flag("-h,--help", "show this help and exit");
    app.set_version_flag("--version", std::string(program) + " " DURNHOLLOW_VERSION, "show the version and exit");
    app.allow_extras();  // unknown options and a second script get our own words below
    // Taken as text rather than a number, so the check below sees exactly what was typed and words
    // the refusal itself.
    std::string seed_text;
    std::string store;
    std::string script;
    app.add_option("--seed", seed_text,
                   "seed of the scripted random draws, a whole number (default " + std::to_string(opts.seed) + ")")
        ->type_name("N");
    app.add_option("--store", store, "keep the saved game in FILE (default: in memory)")->type_name("FILE");
    std::string record;
    std::string replay;
    app.add_option("--record", record, "record the run in FILE, to be played again with --replay")->type_name("FILE");
    app.add_option("--replay", replay,
                   "play the recording in FILE again and say whether its game ends the same (no script is read)")
        ->type_name("FILE");
    app.add_option("SCRIPT", script, "the script to play (default: standard input)")->type_name("");

    // CLI11 reports help and version by throwing, and both types derive from ParseError, so their
    // handlers must come before it.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << usage(app);
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::cout << app.version() << '\n';
        return 0;
    } catch (const CLI::ParseError& error) {
        return refuse(platform::command_line_error(error));
    }
    if (const std::vector<std::string> extra = app.remaining(); !extra.empty()) {
        if (extra.front().starts_with("-")) return refuse("unknown option " + platform::quoted_text(extra.front()));
        return refuse("only one script at a time (" + platform::quoted_text(extra.front()) + " is a second one)");
    }
    // The count catches an empty value given on purpose, as in --seed "", which would otherwise
    // pass for no seed at all.
    if (!seed_text.empty() || app.count("--seed") > 0) {
        const char* end = seed_text.data() + seed_text.size();
        // from_chars stops at the first character it cannot use: 12x yields 12 with stop at the x,
        // so stop must equal end for the whole text to count.
        const auto [stop, problem] = std::from_chars(seed_text.data(), end, opts.seed);
        if (seed_text.empty() || problem != std::errc() || stop != end)
            return refuse("--seed needs a whole number from 0 to 4294967295, not " + platform::quoted_text(seed_text));
    }
    if (!store.empty()) opts.store_file = store;
    if (!record.empty()) opts.record_file = record;
    if (!replay.empty()) {
        if (!script.empty() || !record.empty())
            return refuse("--replay plays a recording alone: no script, no --record");
        return durnhollow::script_driver::replay(replay, std::cout);
    }

    // Building the driver opens nothing. The store and the recording are opened in run, so a
    // script that cannot be read leaves an existing recording untouched.
    durnhollow::script_driver driver(opts, std::cout);
    if (script.empty()) return driver.run(std::cin);
    std::ifstream file(script);
    if (!file) {
        std::cerr << program << ": cannot read the script " << platform::quoted_text(script) << "\n";
        return 2;
    }
    return driver.run(file);
}

}  // namespace

// A failure nothing below expected still ends with our words, not a crash.
int main(int argc, char** argv) {
    try {
        return drive(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << program << ": stopped: " << e.what() << '\n';
    } catch (...) {
        std::cerr << program << ": stopped by a failure of unknown kind\n";
    }
    return 1;
}
