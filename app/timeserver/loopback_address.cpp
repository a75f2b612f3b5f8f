#include "app/timeserver/loopback_address.h"

#include <arpa/inet.h>

namespace timeserver {

bool is_loopback_address(const std::string& host) {
    if (host == "localhost") {
        return true;
    }
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) {
        // ::1, or 127.x.x.x written as an IPv4-mapped address.
        return IN6_IS_ADDR_LOOPBACK(&v6) != 0 || (IN6_IS_ADDR_V4MAPPED(&v6) != 0 && v6.s6_addr[12] == 127);
    }
    return false;
}

}  // namespace timeserver
