#include "app/window/window_options.h"

#include <charconv>
#include <cmath>

namespace durnhollow {
namespace {

bool parse_seconds(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0.0;
}

}  // namespace

platform::result window_options::parse(const std::vector<std::string>& args, window_options& out) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Both "--flag value" and "--flag=value".
        std::string name = flag;
        std::optional<std::string> value;
        if (const auto eq = flag.find('='); flag.starts_with("--") && eq != std::string::npos) {
            name = flag.substr(0, eq);
            value = flag.substr(eq + 1);
        }
        const auto take_value = [&]() -> std::optional<std::string> {
            if (value) return value;
            if (i + 1 < args.size()) return args[++i];
            return std::nullopt;
        };
        const auto seconds = [&](double& target) -> platform::result {
            const auto v = take_value();
            if (!v) return platform::result::failure(name + " needs a number of seconds");
            if (!parse_seconds(*v, target))
                return platform::result::failure(name + " needs a number of seconds, not \"" + *v + "\"");
            return platform::result::success();
        };

        if (name == "--screenshot") {
            const auto v = take_value();
            if (!v || v->empty()) return platform::result::failure("--screenshot needs a file name");
            out.screenshot_file = *v;
        } else if (name == "--screenshot-after") {
            if (auto r = seconds(out.screenshot_after); !r) return r;
        } else if (name == "--quit-after") {
            double s = 0.0;
            if (auto r = seconds(s); !r) return r;
            out.quit_after = s;
        } else if (name == "--first-frame-exit" && !value) {
            out.first_frame_exit = true;
        } else {
            return platform::result::failure("Unknown option \"" + flag + "\" (try --help)");
        }
    }
    return platform::result::success();
}

std::string window_options::help() {
    return "  --screenshot FILE            save a picture of the window to FILE (PNG)\n"
           "  --screenshot-after SECONDS   when to save it (default 3)\n"
           "  --quit-after SECONDS         close the game after that long\n"
           "  --first-frame-exit           close the game once the first frame is shown\n"
           "  --help                       show this help\n"
           "  --version                    show the version\n";
}

}  // namespace durnhollow
