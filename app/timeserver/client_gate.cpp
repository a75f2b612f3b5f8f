/*
 * Counts open connections by client address and in all, both under one mutex so that the two
 * counts move together. address_of() makes the key from the peer, and each admit() that does not
 * refuse must be matched by one leave() with that same key.
 */
#include "app/timeserver/client_gate.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>

namespace timeserver {

client_gate::admission client_gate::admit(const std::string& address) {
    const std::lock_guard lock(mutex_);
    // Tested before the map is touched, so a refused address leaves no entry behind.
    if (open_ >= in_all_) {
        return admission::refused;
    }
    std::size_t& mine = by_client_[address];
    // Compared before counting: with a cap of 2, the third connection is the first crowded one.
    const admission how = mine >= per_client_ ? admission::crowded : admission::admitted;
    ++mine;
    ++open_;
    return how;
}

void client_gate::leave(const std::string& address) {
    const std::lock_guard lock(mutex_);
    const auto found = by_client_.find(address);
    if (found == by_client_.end()) {
        return;
    }
    --open_;
    if (--found->second == 0) {
        by_client_.erase(found);  // the map holds only clients that are here
    }
}

std::size_t client_gate::open() const {
    const std::lock_guard lock(mutex_);
    return open_;
}

std::string client_gate::address_of(const sockaddr_storage& peer) {
    char text[INET6_ADDRSTRLEN] = {};
    if (peer.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(peer);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    } else if (peer.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(peer);
        if (IN6_IS_ADDR_V4MAPPED(&v6.sin6_addr)) {
            in_addr v4{};
            // A mapped address keeps its IPv4 part in the last four of its 16 bytes, already in
            // network order.
            std::memcpy(&v4, &v6.sin6_addr.s6_addr[12], sizeof v4);
            inet_ntop(AF_INET, &v4, text, sizeof text);
        } else {
            inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        }
    }
    return text;
}

}  // namespace timeserver
