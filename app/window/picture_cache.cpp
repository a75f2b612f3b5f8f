#include "app/window/picture_cache.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>

namespace durnhollow {
namespace {

using generate_mipmap_fn = void(APIENTRY*)(GLenum);

generate_mipmap_fn generate_mipmap() {
    // Not in the GL 1.1 entry points the system library exports.
    static const auto fn = reinterpret_cast<generate_mipmap_fn>(SDL_GL_GetProcAddress("glGenerateMipmap"));
    return fn;
}

}  // namespace

picture_cache::picture_cache(picture_reader& reader, platform::log& log) : reader_(reader), log_(log) {}

picture_cache::~picture_cache() {
    for (auto& [name, p] : pictures_) {
        if (p) glDeleteTextures(1, &p->texture);
    }
}

bool picture_cache::valid_name(const std::string& name) {
    if (name.empty() || name.size() > 128) return false;
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == ' ';
        if (!ok) return false;
    }
    return true;
}

void picture_cache::read_ahead(picture_reader& reader, const std::vector<std::string>& names, float scale) {
    std::vector<std::string> files;
    for (const auto& name : names)
        if (valid_name(name)) files.push_back(reader.file_for(name, scale));
    reader.start(files);
}

void picture_cache::prefetch(const std::vector<std::string>& names, float scale) {
    ++screen_;
    std::vector<std::string> wanted;
    for (const auto& name : names) {
        if (const auto it = pictures_.find(name); it != pictures_.end()) {
            if (it->second) it->second->last_screen = screen_;
            continue;
        }
        wanted.push_back(name);
    }
    // Failures stay: each is reported once.
    std::erase_if(pictures_, [this](const auto& entry) {
        const std::optional<picture>& p = entry.second;
        if (!p || p->last_screen + 1 >= screen_) return false;
        glDeleteTextures(1, &p->texture);
        return true;
    });
    read_ahead(reader_, wanted, scale);
}

std::size_t picture_cache::held() const {
    return static_cast<std::size_t>(
        std::count_if(pictures_.begin(), pictures_.end(), [](const auto& entry) { return entry.second.has_value(); }));
}

const picture* picture_cache::find(const std::string& name, engine::vec2 drawn) {
    auto it = pictures_.find(name);
    if (it == pictures_.end()) {
        it = pictures_.emplace(name, load(name, valid_name(name) ? reader_.file_for(name, drawn) : name)).first;
    } else if (it->second && it->second->small &&
               !picture_reader::enough(it->second->width, it->second->height, drawn)) {
        // Drawn larger than its small file was made: the full one from now on.
        glDeleteTextures(1, &it->second->texture);
        it->second = load(name, name);
    }
    if (!it->second) return nullptr;
    picture& p = *it->second;
    p.last_screen = screen_;
    const bool minified = drawn.x * 2.0f < static_cast<float>(p.width) || drawn.y * 2.0f < static_cast<float>(p.height);
    if (minified && !p.mipmapped) make_mipmaps(p);
    return &p;
}

std::optional<picture> picture_cache::load(const std::string& name, const std::string& file) {
    if (!valid_name(name)) {
        log_.warning("There is no picture named \"" + name + "\"");
        return std::nullopt;
    }
    const picture_pixels pixels = reader_.take(file);
    if (!pixels.rgba) {
        log_.warning("The picture \"" + name + "\" cannot be shown: " + pixels.error);
        return std::nullopt;
    }
    picture p{0, pixels.width, pixels.height, false, file != name, screen_};
    glGenTextures(1, &p.texture);
    glBindTexture(GL_TEXTURE_2D, p.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Linear and clamped, as the font atlas is: a software rasteriser builds
    // a shader for each way of sampling it meets, each at a cost. No mipmaps
    // until the picture is drawn small (see find): making them is the
    // slowest thing a software rasteriser does at start.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, p.width, p.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.get());
    glBindTexture(GL_TEXTURE_2D, 0);
    return p;  // the pixels go now: GL has its own copy
}

void picture_cache::make_mipmaps(picture& p) {
    p.mipmapped = true;  // asked once, whether or not the driver can
    const auto mipmap = generate_mipmap();
    if (mipmap == nullptr) return;
    glBindTexture(GL_TEXTURE_2D, p.texture);
    mipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace durnhollow
