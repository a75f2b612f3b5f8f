#pragma once
#include <filesystem>

#include "platform/result.h"

namespace durnhollow {

// Saves what the window's back buffer holds (the frame just rendered, before
// it is presented) as a PNG.
struct screenshot {
    static platform::result save(const std::filesystem::path& file, int width, int height);
    // A fresh file name in folder: screenshot-YYYYMMDD-HHMMSS.png.
    static std::filesystem::path name_in(const std::filesystem::path& folder);
};

}  // namespace durnhollow
