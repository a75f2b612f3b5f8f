#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/interface_scale.h"
#include "platform/result.h"

struct ImFont;
struct ImFontAtlas;

namespace durnhollow {

// The game's type: DejaVu Sans, regular and bold, rasterised at two sizes into
// a font atlas of its own with the letters of every language the game speaks
// (Latin with its accents, Cyrillic). Text of any other size is drawn from the
// nearer of the two, scaled. The two sizes grow with the interface scale, so
// that larger text is rasterised large rather than blown up.
class font_set {
public:
    // The sizes at the scale of 100 %.
    static constexpr float small_pixels = 20.0f;
    static constexpr float large_pixels = 40.0f;
    // Size 0 (small) or 1 (large) at the interface scale of percent.
    static float pixels_at(int percent, int size);

    static std::filesystem::path default_regular();
    static std::filesystem::path default_bold();

    font_set();
    ~font_set();
    font_set(const font_set&) = delete;
    font_set& operator=(const font_set&) = delete;

    // Reads the fonts and builds the atlas at the interface scale of percent;
    // the files' bytes are freed once it is built. Fails, naming the file and
    // the package, when one is missing, leaving the atlas as it was. Needs no
    // ImGui context, so it may run on another thread while the window opens,
    // as long as no ImGui context is made or used meanwhile (ImGui counts
    // allocations in the current one). Called again for another scale, between
    // frames: the fonts of the last load are gone, and the atlas' texture must
    // be given its new pixels.
    platform::result load(const std::filesystem::path& regular, const std::filesystem::path& bold,
                          int percent = platform::default_interface_scale);
    // The scale the last load was asked for, built or not: a font that
    // cannot be read is not tried again each frame.
    int percent() const { return percent_; }
    // "Font atlas 1024x512 at 150%": for the log.
    std::string description() const;
    // The files of the last load.
    const std::filesystem::path& regular_file() const { return regular_file_; }
    const std::filesystem::path& bold_file() const { return bold_file_; }

    // The built atlas, to share with the ImGui context (which then draws
    // with it, and puts its texture on the GPU).
    ImFontAtlas& atlas() { return *atlas_; }

    // The atlas font to draw text of that many pixels from.
    ImFont* pick(float pixels, bool bold) const;

private:
    std::unique_ptr<ImFontAtlas> atlas_;
    ImFont* regular_[2] = {nullptr, nullptr};
    ImFont* bold_[2] = {nullptr, nullptr};
    int percent_ = platform::default_interface_scale;
    std::filesystem::path regular_file_;
    std::filesystem::path bold_file_;
    float sizes_[2] = {small_pixels, large_pixels};
};

}  // namespace durnhollow
