#include "app/window/picture_cache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include <vector>

namespace durnhollow {
namespace {

using generate_mipmap_fn = void(APIENTRY*)(GLenum);

generate_mipmap_fn generate_mipmap() {
    // Not in the GL 1.1 entry points the system library exports.
    static const auto fn = reinterpret_cast<generate_mipmap_fn>(SDL_GL_GetProcAddress("glGenerateMipmap"));
    return fn;
}

bool valid_name(const std::string& name) {
    // Names are plain file names: nothing that climbs out of the folder.
    if (name.empty() || name.size() > 128) return false;
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == ' ';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

picture_cache::picture_cache(std::filesystem::path pictures_dir, platform::log& log)
    : dir_(std::move(pictures_dir)), log_(log) {}

picture_cache::~picture_cache() {
    for (auto& [name, p] : pictures_) {
        if (p) glDeleteTextures(1, &p->texture);
    }
}

const picture* picture_cache::find(const std::string& name) {
    auto it = pictures_.find(name);
    if (it == pictures_.end()) it = pictures_.emplace(name, load(name)).first;
    return it->second ? &*it->second : nullptr;
}

std::optional<picture> picture_cache::load(const std::string& name) {
    if (!valid_name(name)) {
        log_.warning("There is no picture named \"" + name + "\"");
        return std::nullopt;
    }
    const std::filesystem::path file = dir_ / (name + ".png");
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
        log_.warning("The picture \"" + name + "\" cannot be shown: " + file.string() + ": " + IMG_GetError());
        return std::nullopt;
    }
    // Bytes R, G, B, A in memory, whatever the file held.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        log_.warning("The picture \"" + name + "\" cannot be shown: " + SDL_GetError());
        return std::nullopt;
    }
    const int w = rgba->w, h = rgba->h;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::copy(row, row + w * 4, pixels.begin() + static_cast<std::ptrdiff_t>(y) * w * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    bleed_edges(pixels.data(), w, h);

    picture p{0, w, h};
    glGenTextures(1, &p.texture);
    glBindTexture(GL_TEXTURE_2D, p.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Pictures are mostly drawn smaller than they are (the window is smaller
    // than the canvas): mipmaps keep them smooth instead of grainy.
    if (const auto mipmap = generate_mipmap()) {
        mipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    return p;
}

void picture_cache::bleed_edges(std::uint8_t* rgba, int width, int height) {
    const auto index = [&](int x, int y) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x); };
    std::vector<std::uint8_t> known(index(0, height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) known[index(x, y)] = rgba[index(x, y) * 4 + 3] != 0;
    // Two rings of neighbours are as far as a bilinear (or one mip level)
    // sample reaches into the transparent part.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::uint8_t> next = known;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (known[index(x, y)]) continue;
                int r = 0, g = 0, b = 0, n = 0;
                for (int ny = y - 1; ny <= y + 1; ++ny) {
                    for (int nx = x - 1; nx <= x + 1; ++nx) {
                        if (nx < 0 || ny < 0 || nx >= width || ny >= height || !known[index(nx, ny)]) continue;
                        const std::uint8_t* q = rgba + index(nx, ny) * 4;
                        r += q[0];
                        g += q[1];
                        b += q[2];
                        ++n;
                    }
                }
                if (n == 0) continue;
                std::uint8_t* p = rgba + index(x, y) * 4;
                p[0] = static_cast<std::uint8_t>(r / n);
                p[1] = static_cast<std::uint8_t>(g / n);
                p[2] = static_cast<std::uint8_t>(b / n);
                next[index(x, y)] = 1;
            }
        }
        known = std::move(next);
    }
}

}  // namespace durnhollow
