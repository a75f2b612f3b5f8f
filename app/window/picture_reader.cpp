/*
 * Chooses, decodes and hands over picture files, on a background thread or on the caller's own.
 * file_for() picks the small or the full file by their header sizes, start() queues the chosen
 * names, work() decodes them one by one into ready_, and take() moves a result out or decodes the
 * file itself. Both ways go through read(), so the pixels are bled either way. lock_ covers the
 * queue, the name being read and the results, but is let go while decoding; sizes_ has no lock, so
 * file_for() must stay on the owner's thread.
 */
#include "app/window/picture_reader.h"

#include <stb_image.h>

#include <algorithm>
#include <system_error>
#include <utility>

namespace durnhollow {

namespace {

std::size_t bytes_of(const picture_pixels& p) {
    return static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4;
}

}  // namespace

picture_reader::picture_reader(std::filesystem::path pictures_dir) : dir_(std::move(pictures_dir)) {}

picture_reader::~picture_reader() {
    {
        // Set under the lock, so that the thread cannot test its condition, miss the change and
        // then sleep through the notification.
        const std::lock_guard<std::mutex> held(lock_);
        stopping_ = true;
        queue_.clear();
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

std::filesystem::path picture_reader::path_of(const std::string& file) const {
    return dir_ / (file + ".png");
}

picture_reader::size picture_reader::size_of(const std::string& file) {
    // A failed lookup is remembered too, as 0 x 0, so a file that appears later goes unnoticed by
    // this reader.
    if (const auto known = sizes_.find(file); known != sizes_.end()) return known->second;
    size found;
    int channels = 0;
    if (stbi_info(path_of(file).c_str(), &found.width, &found.height, &channels) == 0) found = {};
    return sizes_.emplace(file, found).first->second;
}

bool picture_reader::enough(int width, int height, engine::vec2 drawn) {
    // A pixel spared: the small files' sizes are rounded.
    return width > 0 && drawn.x <= static_cast<float>(width + 1) && drawn.y <= static_cast<float>(height + 1);
}

std::string picture_reader::file_for(const std::string& name, engine::vec2 drawn) {
    std::string small = "small/" + name;
    const size s = size_of(small);
    return enough(s.width, s.height, drawn) ? small : name;
}

// A 400 x 300 picture at scale 0.5 is drawn at 200 x 150; a small file of 199 x 149 still serves,
// by the spared pixel.
std::string picture_reader::file_for(const std::string& name, float scale) {
    const size full = size_of(name);
    if (full.width == 0) return name;  // missing: its read says so
    return file_for(name, {static_cast<float>(full.width) * scale, static_cast<float>(full.height) * scale});
}

void picture_reader::start(const std::vector<std::string>& files) {
    {
        const std::lock_guard<std::mutex> held(lock_);
        for (const auto& file : files) {
            // A name is queued once, whether it is being read, decoded, waiting, or repeated
            // within this same list.
            const bool known =
                file == reading_ ||
                std::any_of(ready_.begin(), ready_.end(), [&](const auto& r) { return r.first == file; }) ||
                std::find(queue_.begin(), queue_.end(), file) != queue_.end();
            if (!known) queue_.push_back(file);
        }
        if (queue_.empty()) return;
        if (!thread_.joinable()) {
            try {
                // The new thread first takes lock_, so it sees nothing of the queue until this
                // block ends.
                thread_ = std::thread([this] { work(); });
            } catch (const std::system_error&) {
                queue_.clear();  // no thread to be had: they are read when taken, as without a start
                return;
            }
        }
    }
    changed_.notify_all();
}

void picture_reader::work() {
    std::unique_lock<std::mutex> held(lock_);
    for (;;) {
        // The limit is tested before a read, without counting the picture to come: what is held
        // can pass it by one picture. A single picture larger than the limit is therefore still
        // read.
        changed_.wait(held, [this] { return stopping_ || (ready_bytes_ < read_ahead_bytes && !queue_.empty()); });
        if (stopping_) return;
        reading_ = std::move(queue_.front());
        queue_.pop_front();
        // Built while the lock is held, because drop_untaken() may clear reading_ once it is
        // released.
        const std::filesystem::path file = path_of(reading_);
        held.unlock();
        picture_pixels pixels = read(file);
        held.lock();
        if (!reading_.empty()) {  // unless dropped meanwhile
            ready_bytes_ += bytes_of(pixels);
            ready_.emplace_back(std::move(reading_), std::move(pixels));
        }
        // A moved-from string has no certain content, and empty is what marks that nothing is
        // being read.
        reading_.clear();
        changed_.notify_all();
    }
}

picture_pixels picture_reader::take(const std::string& file) {
    {
        std::unique_lock<std::mutex> held(lock_);
        // The result is stored before reading_ is cleared, both under the lock, so the search
        // below finds it once this wait ends.
        if (reading_ == file) changed_.wait(held, [&] { return reading_ != file; });
        if (const auto r = std::find_if(ready_.begin(), ready_.end(), [&](const auto& p) { return p.first == file; });
            r != ready_.end()) {
            picture_pixels pixels = std::move(r->second);
            ready_.erase(r);
            // Moving the pixels out left their width and height in the new object, so this
            // subtracts just what work() added.
            ready_bytes_ -= bytes_of(pixels);
            held.unlock();
            // The room made here may let the thread begin its next read.
            changed_.notify_all();
            return pixels;
        }
        // Not begun yet: read here, beside whatever the thread reads.
        std::erase(queue_, file);
    }
    // Decodes with the lock released, so the thread can store its own result meanwhile.
    return read(path_of(file));
}

void picture_reader::drop_untaken() {
    {
        const std::lock_guard<std::mutex> held(lock_);
        queue_.clear();
        ready_.clear();
        ready_bytes_ = 0;
        reading_.clear();  // its pixels go as soon as they are read
    }
    changed_.notify_all();
}

picture_pixels picture_reader::read(const std::filesystem::path& file) {
    picture_pixels out;
    int channels = 0;
    // Straight into R, G, B, A bytes whatever the file holds: one buffer, no
    // conversions. (stb keeps its failure reason per thread.)
    out.rgba = {stbi_load(file.c_str(), &out.width, &out.height, &channels, 4), &stbi_image_free};
    if (!out.rgba) {
        out.error = file.string() + ": " + stbi_failure_reason();
        return out;
    }
    bleed_edges(out.rgba.get(), out.width, out.height);
    return out;
}

// Works outwards from the pixels with any alpha, one ring a pass. In a row of one visible pixel
// and three hidden ones, the first hidden pixel is coloured in pass one, the second in pass two,
// and the third keeps its colour.
void picture_reader::bleed_edges(std::uint8_t* rgba, int width, int height) {
    const auto index = [&](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    };
    std::vector<std::uint8_t> known(index(0, height), 0);
    bool any_hidden = false;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            known[index(x, y)] = rgba[index(x, y) * 4 + 3] != 0;
            any_hidden = any_hidden || !known[index(x, y)];
        }
    }
    if (!any_hidden) return;  // an opaque picture (the map) has no edges to bleed
    // Two rings of neighbours are as far as a bilinear (or one mip level)
    // sample reaches into the transparent part.
    for (int pass = 0; pass < 2; ++pass) {
        // Pixels coloured in this pass are marked only in the copy; read from at once, they would
        // smear colour along the scan direction.
        std::vector<std::uint8_t> next = known;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (known[index(x, y)]) continue;
                int r = 0, g = 0, b = 0, n = 0;
                for (int ny = y - 1; ny <= y + 1; ++ny) {
                    for (int nx = x - 1; nx <= x + 1; ++nx) {
                        if (nx < 0 || ny < 0 || nx >= width || ny >= height || !known[index(nx, ny)]) continue;
                        const std::uint8_t* q = rgba + index(nx, ny) * 4;
                        r += q[0];
                        g += q[1];
                        b += q[2];
                        ++n;
                    }
                }
                if (n == 0) continue;
                std::uint8_t* p = rgba + index(x, y) * 4;
                // A plain average, rounded down: reds of 200, 100 and 99 give 133. Alpha is left
                // at 0, so the pixel stays invisible.
                p[0] = static_cast<std::uint8_t>(r / n);
                p[1] = static_cast<std::uint8_t>(g / n);
                p[2] = static_cast<std::uint8_t>(b / n);
                next[index(x, y)] = 1;
            }
        }
        known = std::move(next);
    }
}

}  // namespace durnhollow
