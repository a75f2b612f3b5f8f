/*
 * Starts an xdg-open child for each accepted link and keeps it in children_ until its exit is
 * collected. open_link reaps first, then vets the link, spawns the child and records it; reap
 * drops the ended ones and logs those that failed. Nothing waits for a child, so success from
 * open_link means only that xdg-open was started, and a link it could not open shows up later as a
 * log warning.
 */
#include "platform/real/xdg_browser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

extern char** environ;

namespace platform {

namespace {

// Only text is folded, so prefix must be in lower case.
bool starts_with_no_case(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

xdg_browser::xdg_browser(log& log) : log_(log) {}

xdg_browser::~xdg_browser() {
    reap();
}

result xdg_browser::open_link(const std::string& url) {
    reap();
    const bool web = starts_with_no_case(url, "http://") || starts_with_no_case(url, "https://");
    if (!web || url.size() == url.find("://") + 3)  // a scheme with nothing after it is no link either
        return result::failure("only http:// and https:// links are opened: \"" + url + "\"");
    // Control characters have no place in a link and only confuse the opener.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
        return result::failure("the link \"" + url + "\" holds control characters");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With an empty standard input the child cannot read from the game's terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // argv as posix_spawnp wants it; the strings outlive the call.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so the message is made from error and not from
    // errno.
    const int error = posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return result::failure("cannot open the link " + url + ": starting xdg-open failed (" + std::strerror(error) +
                               ")");
    children_.push_back({pid, url});
    log_.info("opening " + url + " with xdg-open");
    return result::success();
}

void xdg_browser::reap() {
    std::erase_if(children_, [this](const child& c) {
        int status = 0;
        const pid_t done = waitpid(c.pid, &status, WNOHANG);
        if (done == 0) return false;  // still running
        if (done == c.pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
            log_.warning("xdg-open could not open " + c.url +
                         (WIFEXITED(status) ? " (exit status " + std::to_string(WEXITSTATUS(status)) + ")" : ""));
        return true;  // ended, or already reaped elsewhere (ECHILD)
    });
}

}  // namespace platform
