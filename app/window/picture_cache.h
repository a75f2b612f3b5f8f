#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/log.h"

namespace durnhollow {

// A picture uploaded as a GL texture.
struct picture {
    unsigned texture = 0;
    int width = 0;
    int height = 0;
};

// The pictures the screens name, loaded from pictures/NAME.png on first use.
// A missing or broken picture is reported once and then drawn as a
// placeholder, never retried every frame. Needs the GL context current, and
// must be gone before it is.
class picture_cache {
public:
    picture_cache(std::filesystem::path pictures_dir, platform::log& log);
    ~picture_cache();
    picture_cache(const picture_cache&) = delete;
    picture_cache& operator=(const picture_cache&) = delete;

    // Null when the picture cannot be had.
    const picture* find(const std::string& name);

    // Gives fully transparent pixels the colour of their visible neighbours,
    // so that scaling does not pull dark fringes into a picture's edges.
    // rgba is tightly packed, 4 bytes a pixel, straight alpha.
    static void bleed_edges(std::uint8_t* rgba, int width, int height);

private:
    std::optional<picture> load(const std::string& name);

    std::filesystem::path dir_;
    platform::log& log_;
    std::map<std::string, std::optional<picture>, std::less<>> pictures_;
};

}  // namespace durnhollow
