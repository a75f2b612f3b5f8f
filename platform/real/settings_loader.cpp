#include "platform/real/settings_loader.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/real/xdg_paths.h"

namespace platform {

namespace {

std::string lowercase(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c); });
    return lowered;
}

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool is_loopback_host(const std::string& host) {
    if (host == "localhost") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) {
        if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
        // ::ffff:127.x.x.x is the IPv4 loopback seen through IPv6.
        return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
    }
    return false;
}

// Empty when url is an acceptable time endpoint, otherwise what is wrong.
std::string endpoint_problem(const std::string& url) {
    const std::size_t scheme_end = url.find("://");
    const std::string scheme = scheme_end == std::string::npos ? std::string() : lowercase(url.substr(0, scheme_end));
    if (scheme != "http" && scheme != "https")
        return "the time endpoint \"" + url + "\" must start with http:// or https://";

    const std::string rest = url.substr(scheme_end + 3);
    std::string authority = rest.substr(0, rest.find_first_of("/?#"));
    if (const std::size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);

    std::string host;
    std::string port;
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string::npos) return "the time endpoint \"" + url + "\" has an unclosed [ in its host";
        host = authority.substr(1, close - 1);
        const std::string after = authority.substr(close + 1);
        if (!after.empty() && after.front() != ':')
            return "the time endpoint \"" + url + "\" has text after its [host]";
        if (!after.empty()) port = after.substr(1);
    } else {
        const std::size_t colon = authority.rfind(':');
        host = authority.substr(0, colon);
        if (colon != std::string::npos) port = authority.substr(colon + 1);
    }
    if (host.empty()) return "the time endpoint \"" + url + "\" has no host";
    if (!port.empty()) {
        const bool digits =
            port.size() <= 5 && std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!digits || std::stoi(port) < 1 || std::stoi(port) > 65535)
            return "the time endpoint \"" + url + "\" has a bad port \"" + port + "\"";
    }
    // Certificate verification is always on, so https is safe anywhere; plain
    // http is only trusted when it never leaves this computer.
    if (scheme == "http" && !is_loopback_host(lowercase(host)))
        return "the time endpoint \"" + url + "\" is not on this computer: a remote time endpoint must use https://";
    return {};
}

std::optional<log_level> parse_log_level(std::string_view text) {
    if (text == "info") return log_level::info;
    if (text == "warning") return log_level::warning;
    if (text == "none") return log_level::none;
    return std::nullopt;
}

// Sets one value; where names the file line or option for the error.
using setter = std::function<result(settings&, const std::string& value, const std::string& where)>;

struct option {
    std::string_view key;   // in the settings file
    std::string_view flag;  // on the command line
    std::string_view value_name;
    std::string_view help;
    setter set;
};

setter text_into(std::string settings::*field) {
    return [field](settings& s, const std::string& value, const std::string&) {
        s.*field = value;
        return result::success();
    };
}

const std::array<option, 7>& options() {
    static const std::array<option, 7> table{{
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
             s.data_dir = value;
             return result::success();
         }},
        {"log_level", "--log-level", "LEVEL", "log lines shown on the terminal: info, warning or none",
         [](settings& s, const std::string& value, const std::string& where) {
             const std::optional<log_level> level = parse_log_level(value);
             if (!level)
                 return result::failure(where + ": unknown log level \"" + value + "\" (use info, warning or none)");
             s.terminal_log_level = *level;
             return result::success();
         }},
        {"community_link", "--community-link", "URL", "link of the community chat",
         text_into(&settings::community_link)},
        {"tutorial_video_link", "--tutorial-video-link", "URL", "link of the tutorial video",
         text_into(&settings::tutorial_video_link)},
        {"store_page_link", "--store-page-link", "URL", "link of the game's store page",
         text_into(&settings::store_page_link)},
        {"advert_game_id", "--advert-id", "ID", "game id given to the advert service",
         text_into(&settings::advert_game_id)},
    }};
    return table;
}

const option* option_by_flag(std::string_view flag) {
    for (const option& o : options())
        if (o.flag == flag) return &o;
    return nullptr;
}

const option* option_by_key(std::string_view key) {
    for (const option& o : options())
        if (o.key == key) return &o;
    return nullptr;
}

std::string known_keys() {
    std::string list;
    for (const option& o : options()) list += (list.empty() ? "" : ", ") + std::string(o.key);
    return list;
}

result read_settings_file(const std::filesystem::path& file, bool must_exist, settings& out) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        if (!must_exist) return result::success();
        return result::failure("settings file " + file.string() + " (given with --settings) does not exist");
    }
    if (error) return result::failure("cannot read settings file " + file.string() + ": " + error.message());
    if (std::filesystem::is_directory(status))
        return result::failure("settings file " + file.string() + " is a folder, not a file");

    std::ifstream in(file);
    if (!in) return result::failure("cannot read settings file " + file.string() + ": " + std::strerror(errno));

    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::string_view text = line;
        if (number == 1 && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // editors' UTF-8 mark
        text = trimmed(text);
        if (text.empty() || text.front() == '#') continue;

        const std::string where = "settings file " + file.string() + " line " + std::to_string(number);
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos)
            return result::failure(where + ": expected \"key = value\", found \"" + std::string(text) + "\"");
        const std::string key(trimmed(text.substr(0, equals)));
        const std::string value(trimmed(text.substr(equals + 1)));
        const option* known = option_by_key(key);
        if (known == nullptr)
            return result::failure(where + ": unknown setting \"" + key + "\" (known settings: " + known_keys() + ")");
        if (result set = known->set(out, value, where); !set) return set;
    }
    if (in.bad()) return result::failure("cannot read settings file " + file.string() + ": " + std::strerror(errno));
    return result::success();
}

struct override_value {
    const option* target;
    std::string flag;
    std::string value;
};

}  // namespace

result load_settings(const std::vector<std::string>& args, settings& out, std::vector<std::string>& leftover) {
    std::optional<std::filesystem::path> named_file;
    std::vector<override_value> overrides;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") {  // the rest belongs to the caller untouched
            leftover.insert(leftover.end(), args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
            break;
        }
        const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string::npos;
        const std::string flag = arg.substr(0, equals);
        const option* target = option_by_flag(flag);
        if (target == nullptr && flag != "--settings") {
            leftover.push_back(arg);
            continue;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return result::failure("option " + flag + " needs a value");
        }
        if (target == nullptr)
            named_file = value;
        else
            overrides.push_back({target, flag, value});
    }

    if (named_file && named_file->empty()) return result::failure("option --settings needs a file name");
    const std::filesystem::path file = named_file ? *named_file : xdg_config_dir() / "settings.ini";
    if (result read = read_settings_file(file, named_file.has_value(), out); !read) return read;

    // The command line wins over the file.
    for (const override_value& o : overrides)
        if (result set = o.target->set(out, o.value, "option " + o.flag); !set) return set;
    return result::success();
}

std::string settings_help() {
    std::string help = "  --settings FILE              read settings from FILE (default: " +
                       (xdg_config_dir() / "settings.ini").string() + ")\n";
    for (const option& o : options()) {
        std::string usage = "  " + std::string(o.flag) + " " + std::string(o.value_name);
        usage.resize(std::max<std::size_t>(usage.size() + 1, 31), ' ');
        help += usage + std::string(o.help);
        if (o.key == "data_dir") help += " (default: " + xdg_data_dir().string() + ")";
        help += "\n";
    }
    return help;
}

std::filesystem::path data_dir_of(const settings& values) {
    return values.data_dir.empty() ? xdg_data_dir() : values.data_dir;
}

}  // namespace platform
