#include "app/timeserver/timeserver_command_line.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "app/timeserver/loopback_address.h"

namespace timeserver {

namespace {

timeserver_command_line failure(std::string text) {
    timeserver_command_line line;
    line.what = timeserver_command_line::action::error;
    line.error = std::move(text);
    return line;
}

// Whole decimal numbers only; from_chars alone would take "12abc" as 12.
std::optional<std::int64_t> whole_number(std::string_view text) {
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    if (text.empty() || problem != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

bool takes_value(std::string_view name) {
    return name == "--host" || name == "--port" || name == "--speed" || name == "--start" || name == "--cert" ||
           name == "--key" || name == "--port-file";
}

}  // namespace

timeserver_command_line timeserver_command_line::parse(const std::vector<std::string>& args) {
    timeserver_command_line line;
    timeserver_options& options = line.options;
    bool help = false;
    bool version = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        if (const auto equals = name.find('='); name.starts_with("--") && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }

        if (!takes_value(name)) {
            if (value) {
                return failure("option " + name + " takes no value");
            }
            if (name == "--help" || name == "-h") {
                help = true;
            } else if (name == "--version") {
                version = true;
            } else if (name == "--allow-remote") {
                options.allow_remote = true;
            } else {
                return failure("unknown option '" + name + "'");
            }
            continue;
        }

        if (!value) {
            if (i + 1 >= args.size()) {
                return failure("option " + name + " needs a value");
            }
            value = args[++i];
        }
        const std::string& text = *value;

        if (name == "--host") {
            if (text.empty()) {
                return failure("--host needs an address, such as 127.0.0.1");
            }
            options.host = text;
        } else if (name == "--port") {
            const auto port = whole_number(text);
            if (!port || *port < 0 || *port > 65535) {
                return failure("--port must be a whole number from 0 to 65535 (0 picks a free port), not '" + text +
                               "'");
            }
            options.port = static_cast<int>(*port);
        } else if (name == "--speed") {
            const auto speed = clock_speed::parse(text);
            if (!speed) {
                return failure("--speed must be a positive decimal number of minutes per real minute, such as 60 "
                               "or 0.5 (at most 1000000000 and 9 decimals), not '" +
                               text + "'");
            }
            options.speed = *speed;
        } else if (name == "--start") {
            const auto start = whole_number(text);
            if (!start || *start < 0) {
                return failure("--start must be a whole number of minutes since the Unix epoch (0 or more), not '" +
                               text + "'");
            }
            options.start_minute = *start;
        } else {
            if (text.empty()) {
                return failure("option " + name + " needs a file name");
            }
            if (name == "--cert") {
                options.cert_file = text;
            } else if (name == "--key") {
                options.key_file = text;
            } else {
                options.port_file = text;
            }
        }
    }

    // Help and version win over anything else on the line, as users expect.
    if (help) {
        line.what = action::help;
        return line;
    }
    if (version) {
        line.what = action::version;
        return line;
    }
    if (options.cert_file.empty() != options.key_file.empty()) {
        return failure("--cert and --key go together: give both to serve HTTPS, or neither");
    }
    if (!options.allow_remote && !is_loopback_address(options.host)) {
        return failure("refusing to listen on '" + options.host +
                       "': it is not a loopback address, so other machines could reach it. "
                       "Use 127.0.0.1, or add --allow-remote if that is what you want");
    }
    return line;
}

std::string timeserver_command_line::usage() {
    return "Usage: durnhollow-timeserver [OPTION]...\n"
           "Serves the game's time: GET /time/minutes-since-unix-epoch.php answers with the\n"
           "current minute since the Unix epoch, as decimal text.\n"
           "\n"
           "  --host ADDR        address to listen on (default 127.0.0.1; loopback only\n"
           "                     unless --allow-remote is given)\n"
           "  --allow-remote     allow a --host that other machines can reach\n"
           "  --port N           port to listen on (default 8642; 0 picks a free port)\n"
           "  --speed N          minutes that pass per real minute, a positive decimal\n"
           "                     such as 60 or 0.5 (default 1)\n"
           "  --start MINUTE     minute to start at (default the real current minute)\n"
           "  --cert FILE        PEM certificate: serve HTTPS (needs --key)\n"
           "  --key FILE         PEM private key for --cert\n"
           "  --port-file FILE   write the port there once listening\n"
           "  --help             show this help and exit\n"
           "  --version          show the version and exit\n"
           "\n"
           "Stops on SIGINT or SIGTERM. Exit status: 0 after a clean stop, 1 when it\n"
           "cannot serve, 2 for a bad command line.\n";
}

}  // namespace timeserver
