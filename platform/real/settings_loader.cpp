/*
 * Merges the settings file and the command line into one settings object. Most settings have an
 * entry in a shared table whose setters parse and store a text, so a value meets the same checks
 * from either source. The command line is parsed first, because it may name the file, but its
 * values wait in a list until the file has been read, and so win. Lines for the window, the
 * notifications and the interface scale lie outside the table and are kept as text, checked only
 * for control characters. The first error ends the load and is returned with its place.
 */
#include "platform/real/settings_loader.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string_view>

#include "platform/real/command_line_error.h"
#include "platform/real/quoted_text.h"
#include "platform/real/settings_file_text.h"
#include "platform/real/url_check.h"
#include "platform/real/xdg_paths.h"

namespace platform {

namespace {

// The result is a view into the same characters, so their owner must outlive it. Carriage returns
// count as blank, which makes lines ending in CR LF read like the others.
std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Said first, before anything curl finds wrong with the rest: the scheme is
// the mistake people make.
bool written_as_web(std::string_view url) {
    // Only the url's letters are folded to lower case, so scheme itself must be passed in lower
    // case. The size test comes first because std::equal would otherwise read past the end of a
    // short url.
    const auto starts = [url](std::string_view scheme) {
        return url.size() >= scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char s, char u) {
                   return s == (u >= 'A' && u <= 'Z' ? static_cast<char>(u + ('a' - 'A')) : u);
               });
    };
    return starts("http://") || starts("https://");
}

// Empty when url is an acceptable time endpoint, otherwise what is wrong.
std::string endpoint_problem(const std::string& url) {
    const std::string shown = "the time endpoint " + quoted_text(url);
    if (!written_as_web(url)) return shown + " must start with http:// or https://";
    // The prefix says little about the rest. The parser reads the whole text, and scheme and host
    // are then judged as it understood them.
    url_check parsed;
    if (const result read = url_check::parse(url, parsed); !read) return shown + " " + read.error;
    if (!parsed.web()) return shown + " must start with http:// or https://";
    // Certificate verification is always on, so https is safe anywhere; plain
    // http is only trusted when it never leaves this computer.
    if (parsed.scheme() == "http" && !parsed.on_loopback())
        return shown + " is not on this computer: a remote time endpoint must use https://";
    return {};
}

// Links are opened in the browser: checked here, so a bad one is heard of at
// start and not only when a player presses its button.
std::string link_problem(std::string_view name, const std::string& url) {
    const std::string shown = "the " + std::string(name) + " " + quoted_text(url);
    // Unlike the time endpoint, a link may use plain http to any host. An empty value fails here
    // too, as it has no scheme.
    if (!written_as_web(url)) return shown + " must be an http:// or https:// link";
    url_check parsed;
    if (const result read = url_check::parse(url, parsed); !read) return shown + " " + read.error;
    if (!parsed.web()) return shown + " must be an http:// or https:// link";
    return {};
}

// Matches exactly, in lower case: "Debug" gives no value, which the setter turns into an error.
std::optional<log_level> parse_log_level(std::string_view text) {
    if (text == "debug") return log_level::debug;
    if (text == "info") return log_level::info;
    if (text == "warning") return log_level::warning;
    if (text == "none") return log_level::none;
    return std::nullopt;
}

// Volumes are written as whole numbers from 0 to 100.
std::optional<int> parse_volume(std::string_view text) {
    // Three digits at most keep the sum below far from overflow. Signs, inner blanks and decimals
    // are refused, while leading zeros pass: "007" is 7.
    if (text.empty() || text.size() > 3 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    // For "85": 0 * 10 + 8 = 8, then 8 * 10 + 5 = 85.
    for (const char c : text) value = value * 10 + (c - '0');
    // Three digits can still reach 999, so the range needs its own test.
    if (value > 100) return std::nullopt;
    return value;
}

// Case matters here as well: "On" is refused. No value means unreadable, which callers must keep
// apart from a readable false.
std::optional<bool> parse_switch(std::string_view text) {
    if (text == "on" || text == "yes" || text == "true" || text == "1") return true;
    if (text == "off" || text == "no" || text == "false" || text == "0") return false;
    return std::nullopt;
}

// Sets one value; where names the file line or option for the error.
using setter = std::function<result(settings&, const std::string& value, const std::string& where)>;

// One setting that both the file and the command line can give. set parses and stores in one step,
// and on failure leaves the settings as they were.
struct option {
    std::string_view key;   // in the settings file
    std::string_view flag;  // on the command line
    std::string_view value_name;
    std::string_view help;
    setter set;
};

// Builds a setter that stores the text unchanged, even when empty. The member pointer fixes the
// field while the table is built; the settings object comes with each call.
setter text_into(std::string settings::*field) {
    return [field](settings& s, const std::string& value, const std::string&) {
        s.*field = value;
        return result::success();
    };
}

// The setter keeps name as a view, so it must outlive the table; string literals do.
setter link_into(std::string settings::*field, std::string_view name) {
    return [field, name](settings& s, const std::string& value, const std::string& where) {
        if (std::string problem = link_problem(name, value); !problem.empty())
            return result::failure(where + ": " + problem);
        s.*field = value;
        return result::success();
    };
}

// field points into volume_settings, so the setter reaches it through s.volume. The volume is
// parsed before anything is stored, so a bad text leaves the earlier value in place.
setter volume_into(int volume_settings::*field, std::string_view name) {
    return [field, name](settings& s, const std::string& value, const std::string& where) {
        const std::optional<int> level = parse_volume(value);
        if (!level)
            return result::failure(where + ": the " + std::string(name) + " " + quoted_text(value) +
                                   " is not a whole number from 0 to 100");
        s.volume.*field = *level;
        return result::success();
    };
}

setter switch_into(bool volume_settings::*field, std::string_view name) {
    return [field, name](settings& s, const std::string& value, const std::string& where) {
        const std::optional<bool> on = parse_switch(value);
        if (!on)
            return result::failure(where + ": " + std::string(name) + " " + quoted_text(value) + " must be on or off");
        s.volume.*field = *on;
        return result::success();
    };
}

// Built at the first call and kept until the program ends, so pointers to its entries stay valid
// for the overrides and the parser's callbacks. A new entry needs the count raised in both places:
// too low does not compile, too high leaves blank options at the end.
const std::array<option, 11>& options() {
    static const std::array<option, 11> table{{
        {"time_endpoint", "--time-endpoint", "URL",
         "where the game time comes from (http:// on this computer, or https://)",
         [](settings& s, const std::string& value, const std::string& where) {
             if (std::string problem = endpoint_problem(value); !problem.empty())
                 return result::failure(where + ": " + problem);
             s.time_endpoint = value;
             return result::success();
         }},
        {"data_dir", "--data-dir", "DIR", "folder of the saved game",
         [](settings& s, const std::string& value, const std::string&) {
             // An empty folder is accepted, and data_dir_of then falls back to the XDG folder.
             s.data_dir = value;
             return result::success();
         }},
        {"log_level", "--log-level", "LEVEL",
         "log lines shown on the terminal: debug (also kept in the log file), info, warning or none",
         [](settings& s, const std::string& value, const std::string& where) {
             const std::optional<log_level> level = parse_log_level(value);
             if (!level)
                 return result::failure(where + ": unknown log level " + quoted_text(value) +
                                        " (use debug, info, warning or none)");
             s.terminal_log_level = *level;
             return result::success();
         }},
        {"community_link", "--community-link", "URL", "link of the community chat (http:// or https://)",
         link_into(&settings::community_link, "community link")},
        {"tutorial_video_link", "--tutorial-video-link", "URL", "link of the tutorial video (http:// or https://)",
         link_into(&settings::tutorial_video_link, "tutorial video link")},
        {"store_page_link", "--store-page-link", "URL", "link of the game's store page (http:// or https://)",
         link_into(&settings::store_page_link, "store page link")},
        {"advert_game_id", "--advert-id", "ID", "game id given to the advert service",
         text_into(&settings::advert_game_id)},
        {"music_volume", "--music-volume", "0-100", "volume of the music (the game saves it when changed)",
         volume_into(&volume_settings::music_volume, "music volume")},
        {"sound_volume", "--sound-volume", "0-100", "volume of the sounds (the game saves it when changed)",
         volume_into(&volume_settings::sound_volume, "sound volume")},
        {"music_muted", "--music-muted", "on|off", "music muted",
         switch_into(&volume_settings::music_muted, "music_muted")},
        {"sound_muted", "--sound-muted", "on|off", "sounds muted",
         switch_into(&volume_settings::sound_muted, "sound_muted")},
    }};
    return table;
}

// Every value goes through here first: a NUL would cut the value short for
// the C libraries it ends up in, and an escape sequence has no business in a
// path, a link or an id.
result plain_text(std::string_view key, const std::string& value, const std::string& where) {
    // Bytes are compared unsigned so that UTF-8 letters, all 0x80 or above, pass; as signed chars
    // they would be negative and count as below 0x20. A tab inside a value is refused.
    if (std::any_of(value.begin(), value.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
        return result::failure(where + ": the value of " + std::string(key) + ", " + quoted_text(value) +
                               ", holds a control character");
    return result::success();
}

// Table values from both sources come through here, so no setter in the table is handed a control
// character.
result set_checked(const option& target, settings& out, const std::string& value, const std::string& where) {
    if (result plain = plain_text(target.key, value, where); !plain) return plain;
    return target.set(out, value, where);
}

const option* option_by_key(std::string_view key) {
    for (const option& o : options())
        if (o.key == key) return &o;
    return nullptr;
}

// Lists the table's keys, then those read_settings_file handles by itself. A key added to that
// function must be added here too, or the error for an unknown setting will not mention it.
std::string known_keys() {
    std::string list;
    for (const option& o : options()) list += (list.empty() ? "" : ", ") + std::string(o.key);
    for (const std::string_view key : window_setting_keys) list += ", " + std::string(key);
    for (const std::string_view key : notification_switch_keys) list += ", " + std::string(key);
    list += ", " + std::string(quiet_from_key) + ", " + std::string(quiet_to_key);
    list += ", " + std::string(interface_scale_key);
    return list;
}

std::string default_settings_file() {
    return (xdg_config_dir() / "settings.ini").string();
}

// Each line is stored as soon as it is read, so a key written twice keeps its last value.
result read_settings_file(const std::filesystem::path& file, bool must_exist, settings& out) {
    std::string whole;
    bool missing = false;
    if (result read = read_settings_text(file, "settings file " + file.string(), whole, missing); !read) return read;
    if (missing) {
        if (!must_exist) return result::success();
        return result::failure("settings file " + file.string() + " (given with --settings) does not exist");
    }

    std::istringstream in(whole);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::string_view text = line;
        // The mark has to go before trimming, which does not count it as blank; left in place it
        // would hide a # or become part of the first key.
        if (number == 1 && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // editors' UTF-8 mark
        text = trimmed(text);
        // A # starts a comment only at the head of a line; in "data_dir = /a#b" it belongs to the
        // value.
        if (text.empty() || text.front() == '#') continue;

        const std::string where = "settings file " + file.string() + " line " + std::to_string(number);
        // The first equals sign splits the line, so a value may hold more of them: "advert_game_id
        // = a=b" gives the value "a=b".
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos)
            return result::failure(where + ": expected \"key = value\", found " + quoted_text(text));
        const std::string key(trimmed(text.substr(0, equals)));
        const std::string value(trimmed(text.substr(equals + 1)));
        // The pointer leads to the field inside out.window, or is null when the key is not one of
        // the window's and the next group is tried.
        if (std::string* remembered = window_setting(out.window, key); remembered != nullptr) {
            if (result plain = plain_text(key, value, where); !plain) return plain;
            *remembered = value;  // read by the window, which falls back from a value it cannot use
            continue;
        }
        if (std::string* chosen = notification_setting(out.notifications, key); chosen != nullptr) {
            if (result plain = plain_text(key, value, where); !plain) return plain;
            *chosen = value;  // read by the game, which falls back from a value it cannot use
            continue;
        }
        if (key == interface_scale_key) {
            if (result plain = plain_text(key, value, where); !plain) return plain;
            out.interface_scale = value;  // read by the window, like the window's lines
            continue;
        }
        // Keys that none of the groups above took are looked up in the table. An unknown one ends
        // the load instead of being skipped, so a misspelt key is noticed.
        const option* known = option_by_key(key);
        if (known == nullptr)
            return result::failure(where + ": unknown setting " + quoted_text(key, '"', 40) +
                                   " (known settings: " + known_keys() + ")");
        if (result set = set_checked(*known, out, value, where); !set) return set;
    }
    return result::success();
}

// One option as given on the command line. target points into the table of options(), and the
// value is not yet checked.
struct override_value {
    const option* target;
    std::string value;
};

// The settings options on a command line. Values are only collected here: the
// file is read first and the command line applied over it.
struct settings_command_line {
    CLI::App app;
    std::optional<std::string> named_file;
    std::vector<override_value> overrides;

    // The callbacks hold this, so the object must stay where it was built.
    settings_command_line() {
        app.set_help_flag();  // the callers own --help and --version
        app.allow_extras();   // and every other argument, in its order
        app.add_option_function<std::string>(
               "--settings", [this](const std::string& value) { named_file = value; },
               "read settings from FILE (default: " + default_settings_file() + ")")
            ->type_name("FILE")
            ->trigger_on_parse()
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        // o is a reference to a table entry, not a copy, so the callback may keep its address
        // after the loop ends.
        for (const option& o : options()) {
            std::string help(o.help);
            if (o.key == "data_dir") help += " (default: " + xdg_data_dir().string() + ")";
            app.add_option_function<std::string>(
                   std::string(o.flag),
                   [this, &o](const std::string& value) {
                       // With --music-volume 20 --music-volume 30 both values land here in that
                       // order; load_settings applies 20, then 30 over it.
                       overrides.push_back({&o, value});
                   },
                   help)
                ->type_name(std::string(o.value_name))
                ->trigger_on_parse()  // every occurrence, in order: each is checked, the last one wins
                ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        }
    }
};

}  // namespace

// The order matters: parse the arguments, read the file they name, then apply the collected
// values. Errors in the arguments' form are therefore reported before those in the file, and bad
// option values after them.
result load_settings(const std::vector<std::string>& args, settings& out, std::vector<std::string>& leftover) {
    settings_command_line line;
    try {
        // CLI11 takes the arguments last first.
        line.app.parse(std::vector<std::string>(args.rbegin(), args.rend()));
    } catch (const CLI::ParseError& error) {
        return result::failure(command_line_error(error));
    }
    const std::vector<std::string> rest = line.app.remaining();
    // Filled before the file is read, so the caller's arguments are already in leftover when a
    // later step fails.
    leftover.insert(leftover.end(), rest.begin(), rest.end());

    if (line.named_file && line.named_file->empty()) return result::failure("option --settings needs a file name");
    const std::filesystem::path file = line.named_file ? *line.named_file : default_settings_file();
    // Stored before reading, so it is set even when the file is missing or cannot be read.
    out.file = file;
    if (result read = read_settings_file(file, line.named_file.has_value(), out); !read) return read;

    // The command line wins over the file.
    for (const override_value& o : line.overrides)
        if (result set = set_checked(*o.target, out, o.value, "option " + std::string(o.target->flag)); !set)
            return set;
    return result::success();
}

// Builds the same parser that load_settings uses but parses nothing, so the help lists exactly the
// options that are accepted. The false asks for the layout of a named option, not a positional
// one.
std::string settings_help() {
    const settings_command_line line;
    const CLI::Formatter format;
    std::string help;
    for (const CLI::Option* o : line.app.get_options()) help += format.make_option(o, false);
    return help;
}

// The fallback is worked out at each call and not written back, so an empty data_dir stays empty
// in the settings.
std::filesystem::path data_dir_of(const settings& values) {
    return values.data_dir.empty() ? xdg_data_dir() : values.data_dir;
}

}  // namespace platform
