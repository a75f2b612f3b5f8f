#include "app/window/font_set.h"

#include <imgui.h>

#include <cstdio>
#include <memory>

namespace durnhollow {
namespace {

// English, Indonesian, French, Portuguese, Spanish and Russian, with the
// punctuation translators reach for (dashes, curly quotes, the ellipsis).
const ImWchar glyph_ranges[] = {
    0x0020, 0x00FF,  // Basic Latin, Latin-1 Supplement
    0x0100, 0x017F,  // Latin Extended-A
    0x0400, 0x04FF,  // Cyrillic
    0x2010, 0x205E,  // General Punctuation
    0x20AC, 0x20AC,  // euro sign
    0x2190, 0x2193,  // arrows
    0xFFFD, 0xFFFD,  // replacement character
    0,
};

// Reads a font file into memory the atlas owns (and frees).
platform::result read_font(const std::filesystem::path& file, void*& data, int& size) {
    std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in)
        return platform::result::failure("The font " + file.string() +
                                         " is missing: install the Debian package fonts-dejavu-core");
    std::fseek(in.get(), 0, SEEK_END);
    const long length = std::ftell(in.get());
    std::fseek(in.get(), 0, SEEK_SET);
    if (length <= 0) return platform::result::failure("The font " + file.string() + " is empty");
    data = ImGui::MemAlloc(static_cast<std::size_t>(length));
    if (std::fread(data, 1, static_cast<std::size_t>(length), in.get()) != static_cast<std::size_t>(length)) {
        ImGui::MemFree(data);
        return platform::result::failure("The font " + file.string() + " cannot be read");
    }
    size = static_cast<int>(length);
    return platform::result::success();
}

platform::result add_font(const std::filesystem::path& file, float pixels, ImFont*& out) {
    void* data = nullptr;
    int size = 0;
    if (auto r = read_font(file, data, size); !r) return r;
    ImFontConfig config;
    config.FontDataOwnedByAtlas = true;
    // Small text is drawn at fractional positions: sub-pixel samples across
    // keep it even. Large type does not need them, and they would double the
    // atlas.
    config.OversampleH = pixels < font_set::large_pixels ? 2 : 1;
    config.OversampleV = 1;
    config.PixelSnapH = false;
    std::snprintf(config.Name, sizeof config.Name, "%s %.0fpx", file.filename().c_str(), static_cast<double>(pixels));
    out = ImGui::GetIO().Fonts->AddFontFromMemoryTTF(data, size, pixels, &config, glyph_ranges);
    if (out == nullptr) return platform::result::failure("The font " + file.string() + " is not a font ImGui can read");
    return platform::result::success();
}

}  // namespace

std::filesystem::path font_set::default_regular() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }
std::filesystem::path font_set::default_bold() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"; }

platform::result font_set::load(const std::filesystem::path& regular, const std::filesystem::path& bold) {
    // The first font added is ImGui's default, used by the text fields.
    const float sizes[2] = {small_pixels, large_pixels};
    for (int i = 0; i < 2; ++i) {
        if (auto r = add_font(regular, sizes[i], regular_[i]); !r) return r;
    }
    for (int i = 0; i < 2; ++i) {
        if (auto r = add_font(bold, sizes[i], bold_[i]); !r) return r;
    }
    if (!ImGui::GetIO().Fonts->Build()) return platform::result::failure("The font atlas cannot be built");
    return platform::result::success();
}

ImFont* font_set::pick(float pixels, bool bold) const {
    ImFont* const* fonts = bold ? bold_ : regular_;
    // Shrinking a large rasterisation reads better than blowing up a small
    // one, so the small size serves only text a little above it.
    return pixels <= small_pixels * 1.2f ? fonts[0] : fonts[1];
}

}  // namespace durnhollow
