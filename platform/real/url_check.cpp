#include "platform/real/url_check.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace platform {

namespace {

struct url_handle_free {
    void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
};
struct curl_text_free {
    void operator()(char* text) const { curl_free(text); }
};

std::string lowercase(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c); });
    return lowered;
}

bool is_control(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

std::string part_of(CURLU* handle, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(handle, part, &text, 0) != CURLUE_OK || text == nullptr) return {};
    const std::unique_ptr<char, curl_text_free> owned(text);
    return owned.get();
}

}  // namespace

result url_check::parse(std::string_view url, url_check& out) {
    if (std::any_of(url.begin(), url.end(), [](char c) { return is_control(static_cast<unsigned char>(c)); }))
        return result::failure("holds a control character");
    if (url.find(' ') != std::string_view::npos) return result::failure("holds a space");

    const std::unique_ptr<CURLU, url_handle_free> handle(curl_url());
    if (!handle) return result::failure("cannot be read (out of memory)");
    // The flags curl's transfers use, less the scheme guessing: a scheme must
    // be written, so "example.org/x" is never quietly plain http.
    const std::string text(url);
    const CURLUcode parsed = curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME);
    switch (parsed) {
        case CURLUE_OK: break;
        case CURLUE_BAD_SCHEME: return result::failure("has no scheme such as https://");
        case CURLUE_NO_HOST: return result::failure("has no host");
        case CURLUE_BAD_PORT_NUMBER: return result::failure("has a bad port (it must be a number from 0 to 65535)");
        default: return result::failure(std::string("is not a URL curl can read (") + curl_url_strerror(parsed) + ")");
    }

    out.scheme_ = lowercase(part_of(handle.get(), CURLUPART_SCHEME));
    std::string host = part_of(handle.get(), CURLUPART_HOST);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    if (host.empty()) return result::failure("has no host");
    out.host_ = std::move(host);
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
