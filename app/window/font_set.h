#pragma once
#include <filesystem>
#include <memory>

#include "platform/result.h"

struct ImFont;
struct ImFontAtlas;

namespace durnhollow {

// The game's type: DejaVu Sans, regular and bold, rasterised at two sizes into
// a font atlas of its own with the letters of every language the game speaks
// (Latin with its accents, Cyrillic). Text of any other size is drawn from the
// nearer of the two, scaled.
class font_set {
public:
    static constexpr float small_pixels = 20.0f;
    static constexpr float large_pixels = 40.0f;

    static std::filesystem::path default_regular();
    static std::filesystem::path default_bold();

    font_set();
    ~font_set();
    font_set(const font_set&) = delete;
    font_set& operator=(const font_set&) = delete;

    // Reads the fonts and builds the atlas. Fails, naming the file and the
    // package, when one is missing. Needs no ImGui context, so it may run on
    // another thread while the window opens, as long as no ImGui context is
    // made or used meanwhile (ImGui counts allocations in the current one).
    platform::result load(const std::filesystem::path& regular, const std::filesystem::path& bold);

    // The built atlas, to share with the ImGui context (which then draws
    // with it, and puts its texture on the GPU).
    ImFontAtlas& atlas() { return *atlas_; }

    // The atlas font to draw text of that many pixels from.
    ImFont* pick(float pixels, bool bold) const;

private:
    std::unique_ptr<ImFontAtlas> atlas_;
    ImFont* regular_[2] = {nullptr, nullptr};
    ImFont* bold_[2] = {nullptr, nullptr};
};

}  // namespace durnhollow
