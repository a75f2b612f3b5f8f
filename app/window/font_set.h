#pragma once
#include <filesystem>

#include "platform/result.h"

struct ImFont;

namespace durnhollow {

// The game's type: DejaVu Sans, regular and bold, rasterised at two sizes into
// ImGui's font atlas with the letters of every language the game speaks
// (Latin with its accents, Cyrillic). Text of any other size is drawn from the
// nearer of the two, scaled.
class font_set {
public:
    static constexpr float small_pixels = 20.0f;
    static constexpr float large_pixels = 40.0f;

    static std::filesystem::path default_regular();
    static std::filesystem::path default_bold();

    // Adds the fonts to the current ImGui context's atlas; call before the
    // first frame. Fails, naming the file and the package, when one is missing.
    platform::result load(const std::filesystem::path& regular, const std::filesystem::path& bold);

    // The atlas font to draw text of that many pixels from.
    ImFont* pick(float pixels, bool bold) const;

private:
    ImFont* regular_[2] = {nullptr, nullptr};
    ImFont* bold_[2] = {nullptr, nullptr};
};

}  // namespace durnhollow
