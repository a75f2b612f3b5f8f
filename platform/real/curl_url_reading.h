#pragma once
#include <string_view>

#include "platform/real/http_library.h"

namespace platform {

// A URL as curl's own parser reads it, with the flags its transfers use less
// the scheme guessing: whatever this reads is what curl fetches. Lives in the
// loaded HTTP library.
url_reading curl_url_reading(std::string_view url);

}  // namespace platform
