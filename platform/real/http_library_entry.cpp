// The loaded HTTP library's one exported function.
#include "platform/real/curl_transfers.h"
#include "platform/real/curl_url_reading.h"
#include "platform/real/http_library.h"

namespace {

std::unique_ptr<platform::http_transfers> open_transfers(const platform::http_limits& limits) {
    auto transfers = std::make_unique<platform::curl_transfers>(limits);
    // An object that cannot work is destroyed here and the caller gets null, so a non-null result
    // has already passed usable().
    if (!transfers->usable()) return nullptr;
    return transfers;
}

const platform::http_library library{platform::http_library_version, &open_transfers, &platform::curl_url_reading};

}  // namespace

// C linkage keeps the symbol name unmangled, so a lookup by plain string finds it. The table is
// static; callers must not free it.
extern "C" __attribute__((visibility("default"))) const platform::http_library* durnhollow_http_library() {
    return &library;
}
