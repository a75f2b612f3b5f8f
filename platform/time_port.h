#pragma once

namespace platform {

// The loopback port of the game's default time endpoint, where the time
// server listens unless told otherwise. The launcher script is configured
// from this line (packaging/CMakeLists.txt reads it), so it is written once.
inline constexpr int default_time_port = 8642;

}  // namespace platform
