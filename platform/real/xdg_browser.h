#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/browser.h"
#include "platform/log.h"

namespace platform {

// Opens web links in the desktop's browser through xdg-open, started
// directly (never through a shell). Only http:// and https:// links go out.
class xdg_browser final : public browser {
public:
    explicit xdg_browser(log& log);
    ~xdg_browser() override;
    xdg_browser(const xdg_browser&) = delete;
    xdg_browser& operator=(const xdg_browser&) = delete;

    result open_link(const std::string& url) override;
    // Collects xdg-open children that have ended, without waiting: none is
    // left unreaped until the next link.
    void poll() override { reap(); }

private:
    void reap();

    struct child {
        pid_t pid;
        std::string url;
    };

    log& log_;
    std::vector<child> children_;
};

}  // namespace platform
