/*
 * Copies the back buffer into memory, makes it an opaque, top-down picture and writes it as a PNG.
 * Saving needs the window's GL context current on the calling thread. Naming is a separate step
 * that touches no GL.
 */
#include "app/window/screenshot.h"

#include <SDL_opengl.h>
#include <stb_image_write.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>
#include <vector>

namespace durnhollow {

platform::result screenshot::save(const std::filesystem::path& file, int width, int height) {
    if (width <= 0 || height <= 0) return platform::result::failure("The window has no size to take a picture of");
    const auto row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(height));
    // The buffer has no padding between rows. An alignment of 8 left set elsewhere would pad a
    // 3-pixel row from 12 bytes to 16 and write past the end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (glGetError() != GL_NO_ERROR) return platform::result::failure("The window's picture cannot be read back");

    // GL's rows run bottom up; a picture's top down: turned over in place.
    // The window is opaque whatever alpha the blending left behind.
    std::vector<std::uint8_t> spare(row);
    // An odd height keeps its middle row: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* top = pixels.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* bottom = pixels.data() + static_cast<std::size_t>(height - 1 - y) * row;
        std::memcpy(spare.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, spare.data(), row);
    }
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;

    std::error_code ec;
    // The error code keeps this call from throwing; a folder that could not be made shows up as a
    // failed write below.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Cleared so that an older error is not blamed for a failed write; if it stays 0, the message
    // gives no reason.
    errno = 0;
    if (stbi_write_png(file.c_str(), width, height, 4, pixels.data(), static_cast<int>(row)) == 0) {
        const int error = errno;
        return platform::result::failure("The screenshot cannot be saved to " + file.string() +
                                         (error != 0 ? ": " + std::string(std::strerror(error)) : std::string()));
    }
    return platform::result::success();
}

// Only looks whether a name is taken and reserves nothing: two calls within one second, with no
// save between them, give the same name.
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
