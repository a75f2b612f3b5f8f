#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/window/picture_reader.h"
#include "engine/geometry.h"
#include "platform/log.h"

namespace durnhollow {

// A picture uploaded as a GL texture.
struct picture {
    unsigned texture = 0;
    int width = 0;
    int height = 0;
    bool mipmapped = false;
    bool small = false;    // read from the file made for the default window
    long last_screen = 0;  // the last screen that drew it or will
};

// The pictures the screens name, loaded from pictures/NAME.png on first use
// (or its small file, where that is as large as the picture is drawn), and
// let go once neither the screen shown nor the one before it uses them. A
// missing or broken picture is reported once and then drawn as a
// placeholder, never retried every frame. Needs the GL context current, and
// must be gone before it is.
class picture_cache {
public:
    picture_cache(picture_reader& reader, platform::log& log);
    ~picture_cache();
    picture_cache(const picture_cache&) = delete;
    picture_cache& operator=(const picture_cache&) = delete;

    // For a new screen, the pictures it shows, on a canvas drawn at `scale`:
    // starts reading those that are not loaded yet on another thread, ahead
    // of the frame that draws them (once that frame is drawn, what it did not
    // take is dropped), and lets go of those that neither this screen nor the
    // one before it uses.
    void prefetch(const std::vector<std::string>& names, float scale);
    // Starts reading a screen's pictures before there is a cache (or a GL
    // context) to take them: the window's first screen while it opens.
    static void read_ahead(picture_reader& reader, const std::vector<std::string>& names, float scale);
    void drop_unused_prefetches() { reader_.drop_untaken(); }

    // The picture to draw at `drawn` window pixels; null when it cannot be
    // had. Drawn larger than its small file, it is read again from the full
    // one. Drawn at under half its size, a picture gets mipmaps (made then,
    // once) so that it does not shimmer; larger, plain bilinear filtering is
    // sharper and needs neither the time nor the memory.
    const picture* find(const std::string& name, engine::vec2 drawn);

    // How many pictures are held as textures.
    std::size_t held() const;

    // Whether a name can be a picture's: a plain file name, nothing that
    // climbs out of the folder.
    static bool valid_name(const std::string& name);

private:
    std::optional<picture> load(const std::string& name, const std::string& file);
    void make_mipmaps(picture& p);

    picture_reader& reader_;
    platform::log& log_;
    std::map<std::string, std::optional<picture>, std::less<>> pictures_;
    long screen_ = 0;  // screens begun: each prefetch is one
};

}  // namespace durnhollow
