#include "app/timeserver/loopback_address.h"

#include "platform/real/url_check.h"

namespace timeserver {

// The game's settings check endpoints with the same helper: one idea of
// "this machine" for both ends of the clock.
bool is_loopback_address(const std::string& host) {
    return platform::url_check::is_loopback_address(host);
}

}  // namespace timeserver
