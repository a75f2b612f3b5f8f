#pragma once
#include <string>
#include <string_view>

#include "platform/result.h"

namespace platform {

// A URL as curl itself reads it. Whatever curl parses is what curl fetches, so
// every check on an endpoint or a link goes through curl's own URL parser
// (in the loaded HTTP library) and never through a second one of ours that
// could read another host; only the plainest loopback form, which no reader
// could read two ways, is taken without loading it.
class url_check {
public:
    // Fails on what curl would refuse (spaces, bad ports, bad IPv6...) and on
    // NUL or control characters, which the C string given to curl would cut
    // short or carry along. The error says what is wrong, without the URL.
    static result parse(std::string_view url, url_check& out);

    // Scheme in lower case; host as curl will connect to it (numbers
    // normalised, IPv6 without brackets).
    const std::string& scheme() const { return scheme_; }
    const std::string& host() const { return host_; }
    bool web() const { return scheme_ == "http" || scheme_ == "https"; }
    bool on_loopback() const { return is_loopback_host(host_); }

    // Only this computer: 127.0.0.0/8, ::1 (also as ::ffff:127.x.x.x) and the
    // name localhost, in any case. A host as host() gives it.
    static bool is_loopback_host(std::string_view host);
    // The same for a bare address or name, read the way curl reads a host
    // (so 127.1 is 127.0.0.1). Anything that is not plainly a host is not
    // loopback.
    static bool is_loopback_address(std::string_view address);

private:
    std::string scheme_;
    std::string host_;
};

}  // namespace platform
