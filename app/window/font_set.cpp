#include "app/window/font_set.h"

#include <imgui.h>

#include <cstdio>
#include <memory>

namespace durnhollow {
namespace {

// English, Indonesian, French, Portuguese, Spanish and Russian, with the
// punctuation translators reach for (dashes, curly quotes, the ellipsis,
// guillemets, the numero sign). Every letter is rasterised four times, so
// nothing goes in that no language of the game writes: of Latin Extended-A,
// French's ligatures and capital y with diaeresis; of Cyrillic, the Russian
// alphabet.
const ImWchar glyph_ranges[] = {
    0x0020, 0x007E,  // Basic Latin
    0x00A0, 0x00FF,  // Latin-1 Supplement: the accents, ¿ ¡ º ª « »
    0x0152, 0x0153,  // Œ œ
    0x0178, 0x0178,  // Ÿ
    0x0401, 0x0401,  // Ё
    0x0410, 0x044F,  // А to я
    0x0451, 0x0451,  // ё
    0x2010, 0x2027,  // dashes, quotes, bullets, the ellipsis
    0x2030, 0x203A,  // per mille, primes, single guillemets
    0x20AC, 0x20AC,  // euro sign
    0x2116, 0x2116,  // numero sign
    0x2190, 0x2193,  // arrows
    0xFFFD, 0xFFFD,  // replacement character
    0,
};

// A font file's bytes, in memory that the atlas takes over (and frees).
struct font_file {
    void* data = nullptr;
    int size = 0;

    font_file() = default;
    font_file(const font_file&) = delete;
    font_file& operator=(const font_file&) = delete;
    ~font_file() {
        if (data != nullptr) ImGui::MemFree(data);
    }
    void* give() {
        void* given = data;
        data = nullptr;
        return given;
    }
};

platform::result read_font(const std::filesystem::path& file, font_file& out) {
    std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in)
        return platform::result::failure("The font " + file.string() +
                                         " is missing: install the Debian package fonts-dejavu-core");
    std::fseek(in.get(), 0, SEEK_END);
    const long length = std::ftell(in.get());
    std::fseek(in.get(), 0, SEEK_SET);
    if (length <= 0) return platform::result::failure("The font " + file.string() + " is empty");
    out.data = ImGui::MemAlloc(static_cast<std::size_t>(length));
    if (std::fread(out.data, 1, static_cast<std::size_t>(length), in.get()) != static_cast<std::size_t>(length))
        return platform::result::failure("The font " + file.string() + " cannot be read");
    out.size = static_cast<int>(length);
    return platform::result::success();
}

// One font file at both sizes, from one copy of its bytes, which the atlas
// owns from here on.
platform::result add_font(ImFontAtlas& atlas, const std::filesystem::path& name, font_file& file,
                          const float (&sizes)[2], ImFont* (&out)[2]) {
    void* data = file.give();
    for (int i = 0; i < 2; ++i) {
        ImFontConfig config;
        config.FontDataOwnedByAtlas = i == 0;
        // Small text is drawn at fractional positions: sub-pixel samples
        // across keep it even. Large type does not need them, and they would
        // double the atlas.
        config.OversampleH = sizes[i] < font_set::large_pixels ? 2 : 1;
        config.OversampleV = 1;
        config.PixelSnapH = false;
        std::snprintf(config.Name, sizeof config.Name, "%s %.0fpx", name.filename().c_str(),
                      static_cast<double>(sizes[i]));
        out[i] = atlas.AddFontFromMemoryTTF(data, file.size, sizes[i], &config, glyph_ranges);
        if (out[i] == nullptr)
            return platform::result::failure("The font " + name.string() + " is not a font ImGui can read");
    }
    return platform::result::success();
}

// ImGui keeps each font's advances in an array indexed by code point, up to
// the highest glyph: U+FFFD, the fallback, makes it 65 534 floats a font for
// some 350 letters. A code point past the array's end is given the fallback's
// advance, which is what every entry after the last real letter holds, so
// those entries can go and every width stays as it was.
void trim_advances(ImFont& font) {
    ImVector<float>& advances = font.IndexAdvanceX;
    int kept = advances.Size;
    while (kept > 0 && advances[kept - 1] == font.FallbackAdvanceX) --kept;
    if (kept == advances.Size) return;
    ImVector<float> trimmed;  // a copy of just that size: shrinking in place keeps the memory
    trimmed.reserve(kept);
    trimmed.resize(kept);
    for (int i = 0; i < kept; ++i) trimmed[i] = advances[i];
    advances.swap(trimmed);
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

float font_set::pixels_at(int percent, int size) {
    const float base = size == 0 ? small_pixels : large_pixels;
    return base * static_cast<float>(percent) / 100.0f;
}

platform::result font_set::load(const std::filesystem::path& regular, const std::filesystem::path& bold, int percent) {
    percent_ = percent;
    regular_file_ = regular;
    bold_file_ = bold;
    // Both files first: a font that cannot be read leaves the atlas as it was.
    font_file regular_file, bold_file;
    if (auto r = read_font(regular, regular_file); !r) return r;
    if (auto r = read_font(bold, bold_file); !r) return r;

    ImFontAtlas& atlas = *atlas_;
    ImTextureID texture = atlas.TexID;  // uploaded already when the scale changes
    atlas.Clear();
    regular_[0] = regular_[1] = bold_[0] = bold_[1] = nullptr;
    sizes_[0] = pixels_at(percent, 0);
    sizes_[1] = pixels_at(percent, 1);
    // The pointer is drawn by the system, not from the atlas; and a height cut
    // to what the letters take, not rounded up to a power of two, leaves no
    // empty band in GPU memory.
    atlas.Flags |= ImFontAtlasFlags_NoMouseCursors | ImFontAtlasFlags_NoPowerOfTwoHeight;
    // The first font added is ImGui's default, used by the text fields.
    if (auto r = add_font(atlas, regular, regular_file, sizes_, regular_); !r) return r;
    if (auto r = add_font(atlas, bold, bold_file, sizes_, bold_); !r) return r;
    if (!atlas.Build()) return platform::result::failure("The font atlas cannot be built");
    atlas.TexID = texture;
    for (ImFont* font : atlas.Fonts) trim_advances(*font);
    // The glyphs are built: the files' bytes are not needed again (a new
    // scale reads them anew). The pixels go once they are on the GPU.
    atlas.ClearInputData();
    return platform::result::success();
}

std::string font_set::description() const {
    return "Font atlas " + std::to_string(atlas_->TexWidth) + "x" + std::to_string(atlas_->TexHeight) + " at " +
           std::to_string(percent_) + "%";
}

ImFont* font_set::pick(float pixels, bool bold) const {
    ImFont* const* fonts = bold ? bold_ : regular_;
    // Shrinking a large rasterisation reads better than blowing up a small
    // one, so the small size serves only text a little above it.
    return pixels <= sizes_[0] * 1.2f ? fonts[0] : fonts[1];
}

}  // namespace durnhollow
