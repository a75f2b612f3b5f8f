#pragma once
#include <string>

namespace timeserver {

// True for addresses only this machine can reach: 127.0.0.0/8, ::1 and the
// name localhost. Anything else would put the game's clock on the network.
bool is_loopback_address(const std::string& host);

}  // namespace timeserver
