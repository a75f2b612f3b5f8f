/*
 * Splits a URL with libcurl's own parser into a lower-case scheme and a bare host. A failure is
 * worded to follow the URL's name in a sentence, as in "has no host". Handles and strings from
 * curl sit in unique_ptrs, so the early returns release them too.
 */
#include "platform/real/curl_url_reading.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <string>

namespace platform {

namespace {

struct url_handle_free {
    void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
};
struct curl_text_free {
    void operator()(char* text) const { curl_free(text); }
};

// Changes only A to Z, whatever the locale: "HTTPS" becomes "https", other bytes stay.
std::string lowercase(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c); });
    return lowered;
}

// Copies the part out before curl's text is freed; a part that is absent gives an empty string.
std::string part_of(CURLU* handle, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(handle, part, &text, 0) != CURLUE_OK || text == nullptr) return {};
    const std::unique_ptr<char, curl_text_free> owned(text);
    return owned.get();
}

}  // namespace

url_reading curl_url_reading(std::string_view url) {
    url_reading read;
    const std::unique_ptr<CURLU, url_handle_free> handle(curl_url());
    if (!handle) {
        read.outcome = result::failure("cannot be read (out of memory)");
        return read;
    }
    // A scheme must be written, so "example.org/x" is never quietly plain http.
    const std::string text(url);
    // The flag lets schemes libcurl cannot transfer parse too, leaving the caller to judge
    // read.scheme.
    const CURLUcode parsed = curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME);
    switch (parsed) {
        case CURLUE_OK: break;
        case CURLUE_BAD_SCHEME: read.outcome = result::failure("has no scheme such as https://"); return read;
        case CURLUE_NO_HOST: read.outcome = result::failure("has no host"); return read;
        case CURLUE_BAD_PORT_NUMBER:
            read.outcome = result::failure("has a bad port (it must be a number from 0 to 65535)");
            return read;
        default:
            read.outcome =
                result::failure(std::string("is not a URL curl can read (") + curl_url_strerror(parsed) + ")");
            return read;
    }
    read.scheme = lowercase(part_of(handle.get(), CURLUPART_SCHEME));
    std::string host = part_of(handle.get(), CURLUPART_HOST);
    // An IPv6 host comes in brackets: "[::1]" becomes "::1".
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    if (host.empty()) {
        read.outcome = result::failure("has no host");
        return read;
    }
    read.host = std::move(host);
    return read;
}

}  // namespace platform
