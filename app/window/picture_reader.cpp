#include "app/window/picture_reader.h"

#include <stb_image.h>

#include <chrono>
#include <system_error>
#include <utility>

namespace durnhollow {

picture_reader::picture_reader(std::filesystem::path pictures_dir) : dir_(std::move(pictures_dir)) {}

picture_reader::~picture_reader() {
    reading_.clear();
    readers_.clear();  // each waits for its thread
}

std::filesystem::path picture_reader::file_of(const std::string& name) const {
    return dir_ / (name + ".png");
}

void picture_reader::start(const std::vector<std::string>& names) {
    std::erase_if(readers_, [](const std::future<void>& r) {
        return r.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    std::vector<std::string> started;
    std::vector<std::pair<std::filesystem::path, std::promise<picture_pixels>>> batch;
    for (const auto& name : names) {
        if (reading_.find(name) != reading_.end()) continue;
        batch.emplace_back(file_of(name), std::promise<picture_pixels>());
        reading_.emplace(name, batch.back().second.get_future());
        started.push_back(name);
    }
    if (batch.empty()) return;
    try {
        readers_.push_back(std::async(std::launch::async, [batch = std::move(batch)]() mutable {
            for (auto& [file, result] : batch) result.set_value(read(file));
        }));
    } catch (const std::system_error&) {
        // No thread to be had: they are read when taken, as without a start.
        for (const auto& name : started) reading_.erase(name);
    }
}

picture_pixels picture_reader::take(const std::string& name) {
    const auto it = reading_.find(name);
    if (it == reading_.end()) return read(file_of(name));
    picture_pixels pixels = it->second.get();
    reading_.erase(it);
    return pixels;
}

void picture_reader::drop_untaken() {
    reading_.clear();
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
