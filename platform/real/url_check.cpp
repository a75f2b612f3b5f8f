#include "platform/real/url_check.h"

#include <arpa/inet.h>

#include <algorithm>
#include <optional>

#include "platform/real/http_library_file.h"

namespace platform {

namespace {

std::string lowercase(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c); });
    return lowered;
}

bool is_control(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// A decimal number from low to high, written without leading zeros (curl
// reads "010" as octal in an address).
bool plain_number(std::string_view text, unsigned low, unsigned high) {
    if (text.empty() || text.size() > 5 || (text.size() > 1 && text.front() == '0')) return false;
    if (!std::all_of(text.begin(), text.end(), is_digit)) return false;
    unsigned value = 0;
    for (const char c : text) value = value * 10 + static_cast<unsigned>(c - '0');
    return value >= low && value <= high;
}

bool plain_ipv4(std::string_view host) {
    for (int part = 0; part < 4; ++part) {
        const std::size_t dot = part < 3 ? host.find('.') : host.size();
        if (dot == std::string_view::npos || !plain_number(host.substr(0, dot), 0, 255)) return false;
        host.remove_prefix(part < 3 ? dot + 1 : dot);
    }
    return host.empty();
}

// The one form every reader reads alike, which the game's own endpoints
// take: http(s)://localhost or a dotted address, a port, a path of letters,
// digits and ._~/- and nothing else. Read here, it costs no libcurl at start;
// anything else is curl's to read.
std::optional<url_reading> plain_reading(std::string_view url) {
    url_reading read;
    for (const std::string_view scheme : {"http", "https"}) {
        if (url.starts_with(scheme) && url.substr(scheme.size()).starts_with("://")) read.scheme = scheme;
    }
    if (read.scheme.empty()) return std::nullopt;
    std::string_view rest = url.substr(read.scheme.size() + 3);
    const std::size_t path = std::min(rest.find('/'), rest.size());
    std::string_view authority = rest.substr(0, path);
    const std::string_view tail = rest.substr(path);
    if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
        if (!plain_number(authority.substr(colon + 1), 1, 65535)) return std::nullopt;
        authority = authority.substr(0, colon);
    }
    if (authority != "localhost" && !plain_ipv4(authority)) return std::nullopt;
    const bool plain_path = std::all_of(tail.begin(), tail.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || is_digit(c) || c == '.' || c == '_' || c == '~' ||
               c == '/' || c == '-';
    });
    if (!plain_path) return std::nullopt;
    read.host = authority;
    return read;
}

}  // namespace

result url_check::parse(std::string_view url, url_check& out) {
    if (std::any_of(url.begin(), url.end(), [](char c) { return is_control(static_cast<unsigned char>(c)); }))
        return result::failure("holds a control character");
    if (url.find(' ') != std::string_view::npos) return result::failure("holds a space");

    std::optional<url_reading> read = plain_reading(url);
    if (!read) {
        const http_library_file::loaded& curl = http_library_file::shared();
        if (curl.library == nullptr) return result::failure("cannot be checked: " + curl.error);
        read = curl.library->read_url(url);
    }
    if (!read->outcome) return read->outcome;
    out.scheme_ = std::move(read->scheme);
    out.host_ = std::move(read->host);
    return result::success();
}

bool url_check::is_loopback_host(std::string_view host) {
    const std::string name = lowercase(host);
    if (name == "localhost") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, name.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, name.c_str(), &v6) == 1) {
        if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
        // ::ffff:127.x.x.x is the IPv4 loopback seen through IPv6.
        return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
    }
    return false;
}

bool url_check::is_loopback_address(std::string_view address) {
    // Only what can be a host on its own: nothing that would turn into a user
    // name, a path or a second host once it stands inside a URL.
    const bool plain = !address.empty() && std::all_of(address.begin(), address.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
               c == ':';
    });
    if (!plain) return false;
    const bool ipv6 = address.find(':') != std::string_view::npos;
    url_check parsed;
    const std::string url = "http://" + (ipv6 ? "[" + std::string(address) + "]" : std::string(address)) + "/";
    return parse(url, parsed) && parsed.on_loopback();
}

}  // namespace platform
