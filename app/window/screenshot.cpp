#include "app/window/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include <cstring>
#include <ctime>
#include <system_error>
#include <vector>

namespace durnhollow {

platform::result screenshot::save(const std::filesystem::path& file, int width, int height) {
    if (width <= 0 || height <= 0) return platform::result::failure("The window has no size to take a picture of");
    const auto row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (glGetError() != GL_NO_ERROR) return platform::result::failure("The window's picture cannot be read back");

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return platform::result::failure(std::string("No memory for a screenshot: ") + SDL_GetError());
    // GL's rows run bottom up; a picture's top down. The window is opaque
    // whatever alpha the blending left behind.
    for (int y = 0; y < height; ++y) {
        auto* dst = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        std::memcpy(dst, pixels.data() + static_cast<std::size_t>(height - 1 - y) * row, row);
        for (std::size_t x = 3; x < row; x += 4) dst[x] = 255;
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const int saved = IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    if (saved != 0) return platform::result::failure("The screenshot cannot be saved to " + file.string() + ": " + IMG_GetError());
    return platform::result::success();
}

std::filesystem::path screenshot::name_in(const std::filesystem::path& folder) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path file = folder / ("screenshot-" + std::string(stamp) + ".png");
    // Two in the same second get a number rather than overwrite each other.
    for (int n = 2; std::filesystem::exists(file) && n < 100; ++n)
        file = folder / ("screenshot-" + std::string(stamp) + "-" + std::to_string(n) + ".png");
    return file;
}

}  // namespace durnhollow
