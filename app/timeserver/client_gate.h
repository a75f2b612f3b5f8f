#pragma once
#include <sys/socket.h>

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

namespace timeserver {

// How many connections are open, from each client address and in all. A new
// one past either cap is closed at once: one client cannot take every worker,
// and all of them together cannot take more threads than we allow.
class client_gate {
public:
    client_gate(std::size_t per_client, std::size_t in_all) : per_client_(per_client), in_all_(in_all) {}

    // True when the connection may be served; it then counts until leave().
    bool admit(const std::string& address);
    void leave(const std::string& address);

    std::size_t open() const;

    // The numeric address of a peer; an IPv4 client seen through an IPv6
    // socket is its IPv4 address, so that it counts once whatever the socket.
    static std::string address_of(const sockaddr_storage& peer);

private:
    const std::size_t per_client_;
    const std::size_t in_all_;
    mutable std::mutex mutex_;
    std::map<std::string, std::size_t> by_client_;
    std::size_t open_ = 0;
};

}  // namespace timeserver
