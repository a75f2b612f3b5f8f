/*
 * Turns the program's arguments into checked options, a request for help or the version, or an
 * error text. CLI11 only sorts the line into raw texts and flags inside a raw_command_line;
 * parse() then checks the values one after another, copies each good one into the options and
 * returns at the first refusal. Checks between options come last, once the single values are known
 * to be good. usage() builds the same raw_command_line without parsing anything, so the help lists
 * the very options that parse() accepts.
 */
#include "app/timeserver/timeserver_command_line.h"

#include <CLI/CLI.hpp>
#include <optional>
#include <string_view>

#include "app/timeserver/loopback_address.h"
#include "core/wholenumber.h"
#include "platform/real/command_line_error.h"
#include "platform/real/quoted_text.h"

namespace timeserver {

namespace {

// Starts from a fresh object, so options read before the refusal do not reach the caller.
timeserver_command_line failure(std::string text) {
    timeserver_command_line line;
    line.what = timeserver_command_line::action::error;
    line.error = std::move(text);
    return line;
}

std::string in_quotes(std::string_view text) {
    return platform::quoted_text(text, '\'');
}

// The options as CLI11 reads them. Values stay text until checked below, so
// that every refusal is in our words and names what was given.
struct raw_command_line {
    static constexpr const char* about =
        "Serves the game's time: GET /time/minutes-since-unix-epoch.php answers with the\n"
        "current minute since the Unix epoch, as decimal text.";
    static constexpr const char* footer =
        "Stops on SIGINT or SIGTERM. Exit status: 0 after a clean stop, 1 when it\n"
        "cannot serve, 2 for a bad command line.";

    CLI::App app{about, "durnhollow-timeserver"};
    // Unset means the option was not given and the default stays; an empty text that was given is
    // still set, and parse() refuses it.
    std::optional<std::string> host;
    std::optional<std::string> port;
    std::optional<std::string> speed;
    std::optional<std::string> start;
    std::optional<std::string> cert;
    std::optional<std::string> key;
    std::optional<std::string> port_file;
    bool allow_remote = false;
    bool help = false;
    bool version = false;

    // The callbacks and flags registered here refer to this object's own fields, so it has to stay
    // in place for as long as app is used.
    raw_command_line() {
        app.set_help_flag();  // help and version are decided below, after the values are checked
        app.allow_extras();   // so that an unknown option gets our message
        const auto text = [this](const char* name, std::optional<std::string>& into, const char* value_name,
                                 const std::string& description) {
            // The inner lambda refers to the field itself, not to this helper's parameter, so it
            // stays valid after the helper returns. When an option is repeated the last value
            // wins: --port 80 --port 81 gives 81.
            app.add_option_function<std::string>(
                   name, [&into](const std::string& value) { into = value; }, description)
                ->type_name(value_name)
                ->trigger_on_parse()
                ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        };
        const auto flag = [this](const char* name, bool& into, const char* description) {
            // A flag cannot be switched off by a value: --help=false is a parse error.
            app.add_flag(name, into, description)->disable_flag_override();
        };
        // The help text takes its defaults from here, so it follows a change in timeserver_options
        // by itself.
        const timeserver_options defaults;
        text("--host", host, "ADDR",
             "address to listen on (default " + defaults.host + "; loopback only\nunless --allow-remote is given)");
        flag("--allow-remote", allow_remote, "allow a --host that other machines can reach");
        text("--port", port, "N",
             "port to listen on (default " + std::to_string(defaults.port) + "; 0 picks a free port)");
        text("--speed", speed, "N",
             "minutes that pass per real minute, a positive decimal\nsuch as 60 or 0.5 (default " +
                 defaults.speed.to_string() + ")");
        text("--start", start, "MINUTE", "minute to start at (default the real current minute)");
        text("--cert", cert, "FILE", "PEM certificate: serve HTTPS (needs --key)");
        text("--key", key, "FILE", "PEM private key for --cert");
        text("--port-file", port_file, "FILE", "write the port there once listening");
        flag("--help,-h", help, "show this help and exit");
        flag("--version", version, "show the version and exit");
    }
};

}  // namespace

timeserver_command_line timeserver_command_line::parse(const std::vector<std::string>& args) {
    raw_command_line raw;
    try {
        // CLI11 takes a vector of arguments in reverse order and works from its back, so --port 80
        // is handed over as 80, --port.
        raw.app.parse(std::vector<std::string>(args.rbegin(), args.rend()));
    } catch (const CLI::ParseError& error) {
        return failure(platform::command_line_error(error));
    }
    // A malformed option is an error even next to --help: the user should hear of it.
    if (const std::vector<std::string> extra = raw.app.remaining(); !extra.empty()) {
        // A stray word that belongs to no option ends up here as well; only the first leftover is
        // named.
        return failure("unknown option " + in_quotes(extra.front()));
    }

    timeserver_command_line line;
    timeserver_options& options = line.options;
    if (raw.host) {
        if (raw.host->empty()) {
            return failure("--host needs an address, such as 127.0.0.1");
        }
        options.host = *raw.host;
    }
    if (raw.port) {
        const auto port = durnhollow::whole_number(*raw.port, durnhollow::number_form::digits);
        // The range is checked before the value is narrowed to int: 65535 passes, 65536 is
        // refused.
        if (!port || *port < 0 || *port > 65535) {
            return failure("--port must be a whole number from 0 to 65535 (0 picks a free port), not " +
                           in_quotes(*raw.port));
        }
        options.port = static_cast<int>(*port);
    }
    if (raw.speed) {
        const auto speed = clock_speed::parse(*raw.speed);
        // The limits named in the message are not tested here, so they have to agree with what
        // clock_speed::parse() refuses.
        if (!speed) {
            return failure(
                "--speed must be a positive decimal number of minutes per real minute, such as 60 "
                "or 0.5 (at most 1000000000 and 9 decimals), not " +
                in_quotes(*raw.speed));
        }
        options.speed = *speed;
    }
    if (raw.start) {
        const auto start = durnhollow::whole_number(*raw.start, durnhollow::number_form::digits);
        if (!start || *start < 0) {
            return failure("--start must be a whole number of minutes since the Unix epoch (0 or more), not " +
                           in_quotes(*raw.start));
        }
        // Left unset when --start is absent, which is different from a given 0, the epoch itself.
        options.start_minute = *start;
    }
    for (const auto& [name, value, into] :
         {std::tuple{"--cert", &raw.cert, &options.cert_file}, std::tuple{"--key", &raw.key, &options.key_file},
          std::tuple{"--port-file", &raw.port_file, &options.port_file}}) {
        if (!*value) {
            continue;
        }
        // An empty name must not get through, because an empty cert_file or key_file means "not
        // given" further down and in tls().
        if ((*value)->empty()) {
            return failure(std::string("option ") + name + " needs a file name");
        }
        *into = **value;
    }
    options.allow_remote = raw.allow_remote;

    // Help and version win over anything else on the line, as users expect.
    if (raw.help) {
        // Reached only after each value has passed, but before the checks between options: --help
        // --port 70000 is an error, while --help --cert a.pem shows the help.
        line.what = action::help;
        return line;
    }
    if (raw.version) {
        line.what = action::version;
        return line;
    }
    // Empty names were refused above, so empty means absent here, and the two tests differ only
    // when exactly one of the pair was given.
    if (options.cert_file.empty() != options.key_file.empty()) {
        return failure("--cert and --key go together: give both to serve HTTPS, or neither");
    }
    // Checked after the whole line is read, so --allow-remote counts wherever it stands on it.
    if (!options.allow_remote && !is_loopback_address(options.host)) {
        return failure("refusing to listen on " + in_quotes(options.host) +
                       ": it is not a loopback address, so other machines could reach it. "
                       "Use 127.0.0.1, or add --allow-remote if that is what you want");
    }
    // The action is still run, its initial value.
    return line;
}

std::string timeserver_command_line::usage() {
    const raw_command_line raw;
    CLI::Formatter format;
    format.column_width(21);  // keeps every line within 80 columns
    std::string text = std::string("Usage: durnhollow-timeserver [OPTION]...\n") + raw_command_line::about + "\n\n";
    // The options come in the order the constructor added them. CLI11's own help flag was removed
    // there, so help appears once.
    for (const CLI::Option* option : raw.app.get_options()) {
        text += format.make_option(option, false);
    }
    return text + "\n" + raw_command_line::footer + "\n";
}

}  // namespace timeserver
