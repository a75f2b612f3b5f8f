#include "app/window/picture_reader.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

namespace durnhollow {
namespace {

using pixel = std::array<std::uint8_t, 4>;

TEST(picture_reader, edges_bleed_colour_into_transparency_but_not_alpha) {
    // A 5x1 strip: opaque red, then four fully transparent black pixels.
    std::vector<pixel> strip = {{200, 10, 10, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    picture_reader::bleed_edges(strip[0].data(), 5, 1);
    EXPECT_EQ(strip[0], (pixel{200, 10, 10, 255}));
    EXPECT_EQ(strip[1], (pixel{200, 10, 10, 0}));  // next to the edge
    EXPECT_EQ(strip[2], (pixel{200, 10, 10, 0}));  // second ring
    EXPECT_EQ(strip[3], (pixel{0, 0, 0, 0}));      // beyond any sample's reach
}

TEST(picture_reader, bled_colour_is_the_mean_of_visible_neighbours) {
    // 3x1: red | transparent | blue, half alpha blue still counts as visible.
    std::vector<pixel> strip = {{255, 0, 0, 255}, {0, 0, 0, 0}, {0, 0, 255, 128}};
    picture_reader::bleed_edges(strip[0].data(), 3, 1);
    EXPECT_EQ(strip[1], (pixel{127, 0, 127, 0}));
    EXPECT_EQ(strip[2], (pixel{0, 0, 255, 128}));
}

// A folder of small PNGs: an opaque RGB one (as the map is) and an RGBA one
// with a transparent pixel (as the icons are).
class picture_reader_files : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("durnhollow-pictures-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        const std::uint8_t rgb[2 * 2 * 3] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
        ASSERT_NE(stbi_write_png((dir_ / "opaque.png").c_str(), 2, 2, 3, rgb, 2 * 3), 0);
        const std::uint8_t rgba[2 * 1 * 4] = {200, 100, 50, 255, 0, 0, 0, 0};
        ASSERT_NE(stbi_write_png((dir_ / "edge.png").c_str(), 2, 1, 4, rgba, 2 * 4), 0);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    static std::vector<std::uint8_t> bytes(const picture_pixels& p) {
        const std::size_t n = static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4;
        return p.rgba ? std::vector<std::uint8_t>(p.rgba.get(), p.rgba.get() + n) : std::vector<std::uint8_t>();
    }

    std::filesystem::path dir_;
};

TEST_F(picture_reader_files, reads_any_png_as_rgba_with_its_edges_bled) {
    const picture_pixels opaque = picture_reader::read(dir_ / "opaque.png");
    ASSERT_TRUE(opaque.rgba) << opaque.error;
    EXPECT_EQ(opaque.width, 2);
    EXPECT_EQ(opaque.height, 2);
    EXPECT_EQ(bytes(opaque),
              (std::vector<std::uint8_t>{10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255, 100, 110, 120, 255}));
    const picture_pixels edge = picture_reader::read(dir_ / "edge.png");
    ASSERT_TRUE(edge.rgba) << edge.error;
    EXPECT_EQ(bytes(edge), (std::vector<std::uint8_t>{200, 100, 50, 255, 200, 100, 50, 0}));
}

TEST_F(picture_reader_files, a_missing_or_broken_file_is_no_pixels_and_names_the_file) {
    std::filesystem::path broken = dir_ / "broken.png";
    std::FILE* out = std::fopen(broken.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fputs("not a picture", out);
    std::fclose(out);
    for (const auto& file : {dir_ / "missing.png", broken}) {
        const picture_pixels p = picture_reader::read(file);
        EXPECT_FALSE(p.rgba);
        EXPECT_NE(p.error.find(file.string() + ": "), std::string::npos) << p.error;
    }
}

TEST_F(picture_reader_files, a_started_read_is_taken_once_and_later_takes_read_again) {
    picture_reader reader(dir_);
    reader.start({"opaque", "edge", "opaque", "missing"});
    const auto expected = bytes(picture_reader::read(dir_ / "opaque.png"));
    EXPECT_EQ(bytes(reader.take("opaque")), expected);
    EXPECT_EQ(bytes(reader.take("opaque")), expected);  // no longer started: read here
    EXPECT_EQ(reader.take("edge").width, 2);
    EXPECT_FALSE(reader.take("missing").rgba);
    reader.start({"edge"});
    reader.drop_untaken();
    EXPECT_EQ(reader.take("edge").width, 2);  // dropped: read again
    // A reader that goes with reads still going waits for them.
    picture_reader({dir_}).start({"opaque", "edge"});
}

}  // namespace
}  // namespace durnhollow
