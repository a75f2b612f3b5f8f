#include "app/window/font_set.h"

#include <imgui.h>

#include <cstdio>
#include <memory>

namespace durnhollow {
namespace {

// English, Indonesian, French, Portuguese, Spanish and Russian, with the
// punctuation translators reach for (dashes, curly quotes, the ellipsis,
// guillemets, the numero sign). Every letter is rasterised four times, so
// nothing goes in that no language of the game writes: of Cyrillic, the
// Russian letters' part; the rest of the block is other languages' letters.
const ImWchar glyph_ranges[] = {
    0x0020, 0x00FF,  // Basic Latin, Latin-1 Supplement
    0x0100, 0x017F,  // Latin Extended-A
    0x0400, 0x045F,  // Cyrillic: Russian and its neighbours
    0x2010, 0x2027,  // dashes, quotes, bullets, the ellipsis
    0x2030, 0x203A,  // per mille, primes, single guillemets
    0x20AC, 0x20AC,  // euro sign
    0x2116, 0x2116,  // numero sign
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

// One font file at both sizes. The atlas keeps the file's bytes (to rebuild
// from, should its texture have to be made again), once for both.
platform::result add_font(ImFontAtlas& atlas, const std::filesystem::path& file, ImFont* (&out)[2]) {
    void* data = nullptr;
    int size = 0;
    if (auto r = read_font(file, data, size); !r) return r;
    const float sizes[2] = {font_set::small_pixels, font_set::large_pixels};
    for (int i = 0; i < 2; ++i) {
        ImFontConfig config;
        config.FontDataOwnedByAtlas = i == 0;
        // Small text is drawn at fractional positions: sub-pixel samples
        // across keep it even. Large type does not need them, and they would
        // double the atlas.
        config.OversampleH = sizes[i] < font_set::large_pixels ? 2 : 1;
        config.OversampleV = 1;
        config.PixelSnapH = false;
        std::snprintf(config.Name, sizeof config.Name, "%s %.0fpx", file.filename().c_str(),
                      static_cast<double>(sizes[i]));
        out[i] = atlas.AddFontFromMemoryTTF(data, size, sizes[i], &config, glyph_ranges);
        if (out[i] == nullptr)
            return platform::result::failure("The font " + file.string() + " is not a font ImGui can read");
    }
    return platform::result::success();
}

}  // namespace

#ifndef DURNHOLLOW_FONT_DIR
#error "DURNHOLLOW_FONT_DIR (the system's DejaVu folder) is set by app/window/CMakeLists.txt"
#endif

std::filesystem::path font_set::default_regular() {
    return DURNHOLLOW_FONT_DIR "/DejaVuSans.ttf";
}
std::filesystem::path font_set::default_bold() {
    return DURNHOLLOW_FONT_DIR "/DejaVuSans-Bold.ttf";
}

font_set::font_set() : atlas_(std::make_unique<ImFontAtlas>()) {}
font_set::~font_set() = default;

platform::result font_set::load(const std::filesystem::path& regular, const std::filesystem::path& bold) {
    ImFontAtlas& atlas = *atlas_;
    // The pointer is drawn by the system, not from the atlas; and a height cut
    // to what the letters take, not rounded up to a power of two, leaves no
    // empty band in GPU memory.
    atlas.Flags |= ImFontAtlasFlags_NoMouseCursors | ImFontAtlasFlags_NoPowerOfTwoHeight;
    // The first font added is ImGui's default, used by the text fields.
    if (auto r = add_font(atlas, regular, regular_); !r) return r;
    if (auto r = add_font(atlas, bold, bold_); !r) return r;
    if (!atlas.Build()) return platform::result::failure("The font atlas cannot be built");
    return platform::result::success();
}

ImFont* font_set::pick(float pixels, bool bold) const {
    ImFont* const* fonts = bold ? bold_ : regular_;
    // Shrinking a large rasterisation reads better than blowing up a small
    // one, so the small size serves only text a little above it.
    return pixels <= small_pixels * 1.2f ? fonts[0] : fonts[1];
}

}  // namespace durnhollow
