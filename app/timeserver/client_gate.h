#pragma once
#include <sys/socket.h>

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

namespace timeserver {

// How many connections are open, from each client address and in all. Past
// the cap on all, a new one is closed at once: all clients together cannot
// take more threads than we allow. Past its own address's cap a connection is
// still let in, but crowded: it must send its request at once or go, so that
// slow connections from one address (another program on this computer, say)
// cannot shut out a quick client from the same address.
class client_gate {
public:
    enum class admission { refused, admitted, crowded };

    client_gate(std::size_t per_client, std::size_t in_all) : per_client_(per_client), in_all_(in_all) {}

    // Unless refused, the connection counts until leave().
    admission admit(const std::string& address);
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
