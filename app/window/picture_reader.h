#pragma once
#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace durnhollow {

// A picture file decoded into memory: 4 bytes a pixel (R, G, B, A), rows top
// down, tightly packed, with its transparent pixels already bled.
struct picture_pixels {
    std::unique_ptr<std::uint8_t, void (*)(void*)> rgba{nullptr, nullptr};
    int width = 0;
    int height = 0;
    std::string error;  // why there are no pixels: "FILE: reason"
};

// Reads pictures/NAME.png. Reading is plain CPU work that needs no GL, so a
// screen's pictures can be read on another thread while the window is still
// opening or the frame is being laid out; the one thread that owns the
// reader starts reads and takes their results.
class picture_reader {
public:
    explicit picture_reader(std::filesystem::path pictures_dir);
    // Waits for the reads still going (they hold nothing of the reader's).
    ~picture_reader();
    picture_reader(const picture_reader&) = delete;
    picture_reader& operator=(const picture_reader&) = delete;

    // Starts reading the pictures not already being read, one after another
    // on a thread of their own (one more thread, not one a picture: each
    // thread costs memory of its own). The names must be valid picture names.
    void start(const std::vector<std::string>& names);
    // The picture's pixels: a started read's result (waiting for it), or read
    // here and now.
    picture_pixels take(const std::string& name);
    // Drops the reads started and not taken (once they end), so that a
    // picture that was hidden before it was ever drawn holds no memory.
    void drop_untaken();

    // Reads one file (any thread).
    static picture_pixels read(const std::filesystem::path& file);

    // Gives fully transparent pixels the colour of their visible neighbours,
    // so that scaling does not pull dark fringes into a picture's edges.
    // rgba is tightly packed, 4 bytes a pixel, straight alpha.
    static void bleed_edges(std::uint8_t* rgba, int width, int height);

private:
    std::filesystem::path file_of(const std::string& name) const;

    std::filesystem::path dir_;
    std::map<std::string, std::future<picture_pixels>, std::less<>> reading_;
    std::vector<std::future<void>> readers_;  // the threads, to wait for at the end
};

}  // namespace durnhollow
