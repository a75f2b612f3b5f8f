#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/geometry.h"

namespace durnhollow {

// A picture file decoded into memory: 4 bytes a pixel (R, G, B, A), rows top
// down, tightly packed, with its transparent pixels already bled.
struct picture_pixels {
    std::unique_ptr<std::uint8_t, void (*)(void*)> rgba{nullptr, nullptr};
    int width = 0;
    int height = 0;
    std::string error;  // why there are no pixels: "FILE: reason"
};

// Reads pictures/NAME.png, or pictures/small/NAME.png where that is enough:
// each picture is also made at the size the default window draws it, so that
// a picture is seldom decoded, uploaded and held larger than it is drawn, and
// never needs mipmaps there. Reading is plain CPU work that needs no GL, so a
// screen's pictures can be read on another thread while the window is still
// opening or the frame is being laid out; the one thread that owns the
// reader starts reads and takes their results.
class picture_reader {
public:
    explicit picture_reader(std::filesystem::path pictures_dir);
    // Stops reading (the picture being read is finished first).
    ~picture_reader();
    picture_reader(const picture_reader&) = delete;
    picture_reader& operator=(const picture_reader&) = delete;

    // The file a picture drawn at `drawn` pixels is read from: "small/NAME"
    // when that one is at least as large as drawn (a pixel spared for
    // rounding), else "NAME". The names must be valid picture names.
    std::string file_for(const std::string& name, engine::vec2 drawn);
    // The same for a picture drawn at its own size on a canvas shown at
    // `scale`, as most are.
    std::string file_for(const std::string& name, float scale);
    // Whether a picture of width x height pixels is drawn at `drawn` without
    // being magnified (a pixel spared for rounding).
    static bool enough(int width, int height, engine::vec2 drawn);

    // Decoded pictures not yet taken: the reads go on while these hold less.
    // A screen's small pictures at the default size fit (about 2 MiB for the
    // main screen), so that its first frame finds them decoded; larger ones
    // are never all in memory at once.
    static constexpr std::size_t read_ahead_bytes = std::size_t{2} << 20;

    // Starts reading these files (as file_for names them) in the background,
    // one after another on one thread, each once those decoded before it and
    // not yet taken hold less than read_ahead_bytes.
    void start(const std::vector<std::string>& files);
    // The file's pixels: a started read's result (waiting for it), or read
    // here and now.
    picture_pixels take(const std::string& file);
    // Drops the reads started and not taken, so that a picture that was
    // hidden before it was ever drawn holds no memory.
    void drop_untaken();

    // Reads one file (any thread).
    static picture_pixels read(const std::filesystem::path& file);

    // Gives fully transparent pixels the colour of their visible neighbours,
    // so that scaling does not pull dark fringes into a picture's edges.
    // rgba is tightly packed, 4 bytes a pixel, straight alpha.
    static void bleed_edges(std::uint8_t* rgba, int width, int height);

private:
    struct size {
        int width = 0;  // 0: no such file
        int height = 0;
    };

    std::filesystem::path path_of(const std::string& file) const;
    // The file's size from its header, looked up once.
    size size_of(const std::string& file);
    void work();

    std::filesystem::path dir_;
    std::map<std::string, size, std::less<>> sizes_;

    // Shared with the reading thread, under lock_.
    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<std::string> queue_;                             // started, not yet being read
    std::string reading_;                                       // being read now; empty when none
    std::deque<std::pair<std::string, picture_pixels>> ready_;  // read, not yet taken
    std::size_t ready_bytes_ = 0;                               // their pixels' size
    bool stopping_ = false;
    std::thread thread_;  // started with the first read started
};

}  // namespace durnhollow
