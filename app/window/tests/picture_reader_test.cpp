#include "app/window/picture_reader.h"

#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/window/canvas_view.h"
#include "app/window/resource_dir.h"
#include "app/window/window_geometry.h"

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

// A picture with its small file (5/8 of it, rounded up as the pictures'
// build does) and one without.
class picture_reader_sizes : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("durnhollow-picture-sizes-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "small");
        write(dir_ / "banner.png", 16, 8, 40);
        write(dir_ / "small" / "banner.png", 10, 5, 90);
        write(dir_ / "plain.png", 16, 8, 140);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // An opaque grey picture, its shade telling the files apart.
    static void write(const std::filesystem::path& file, int width, int height, std::uint8_t shade) {
        const std::vector<std::uint8_t> grey(static_cast<std::size_t>(width * height * 3), shade);
        ASSERT_NE(stbi_write_png(file.c_str(), width, height, 3, grey.data(), width * 3), 0);
    }

    std::filesystem::path dir_;
};

TEST_F(picture_reader_sizes, the_small_file_is_read_where_it_is_drawn_no_larger) {
    picture_reader reader(dir_);
    struct case_t {
        const char* name;
        engine::vec2 drawn;
        const char* file;
    };
    const case_t cases[] = {
        {"banner", {10.0f, 5.0f}, "small/banner"},
        {"banner", {4.0f, 2.0f}, "small/banner"},
        {"banner", {10.8f, 5.9f}, "small/banner"},  // rounded sizes: a pixel spared
        {"banner", {12.0f, 5.0f}, "banner"},
        {"banner", {10.0f, 7.0f}, "banner"},
        {"plain", {4.0f, 2.0f}, "plain"},  // no small file
        {"gone", {4.0f, 2.0f}, "gone"},    // no file at all: its read says so
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.drawn.x) + " x " + std::to_string(c.drawn.y));
        EXPECT_EQ(reader.file_for(c.name, c.drawn), c.file);
    }
    // Drawn at its own size on the canvas: the default window's scale and
    // anything smaller read the small file, a larger one the full.
    EXPECT_EQ(reader.file_for("banner", 0.625f), "small/banner");
    EXPECT_EQ(reader.file_for("banner", 0.3f), "small/banner");
    EXPECT_EQ(reader.file_for("banner", 0.8f), "banner");
    EXPECT_EQ(reader.file_for("plain", 0.5f), "plain");
    EXPECT_EQ(reader.file_for("gone", 0.5f), "gone");
}

TEST_F(picture_reader_sizes, started_reads_are_taken_in_any_order_and_each_is_its_own_file) {
    const auto shade = [](const picture_pixels& p) { return p.rgba ? int{p.rgba.get()[0]} : -1; };
    picture_reader reader(dir_);
    reader.start({"banner", "small/banner", "plain", "gone"});
    // The last first: read here while the thread holds the first.
    EXPECT_FALSE(reader.take("gone").rgba);
    const picture_pixels plain = reader.take("plain");
    EXPECT_EQ(shade(plain), 140);
    const picture_pixels small = reader.take("small/banner");
    EXPECT_EQ(shade(small), 90);
    EXPECT_EQ(small.width, 10);
    EXPECT_EQ(shade(reader.take("banner")), 40);
    // Dropped while being read: taken again, it is read again.
    reader.start({"plain", "banner"});
    reader.drop_untaken();
    EXPECT_EQ(shade(reader.take("banner")), 40);
    reader.start({"plain"});
    EXPECT_EQ(shade(reader.take("plain")), 140);
}

// The small pictures are made for the window of the default size: the
// canvas drawn at its share of it, as the pictures' build is told.
TEST(picture_reader, small_pictures_are_made_at_the_default_windows_scale) {
    const resource_dir found = resource_dir::find();
    const std::filesystem::path pictures = found.path / "pictures";
    if (found.path.empty() || !std::filesystem::is_directory(pictures / "small")) GTEST_SKIP() << "no built pictures";
    const float scale = canvas_view::fit(window_geometry::default_width, window_geometry::default_height).scale;
    picture_reader reader(pictures);
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(pictures)) {
        if (entry.path().extension() != ".png") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        int full_w = 0, full_h = 0, small_w = 0, small_h = 0, channels = 0;
        ASSERT_NE(stbi_info(entry.path().c_str(), &full_w, &full_h, &channels), 0);
        ASSERT_NE(stbi_info((pictures / "small" / (name + ".png")).c_str(), &small_w, &small_h, &channels), 0);
        EXPECT_NEAR(small_w, static_cast<float>(full_w) * scale, 1.0f);
        EXPECT_NEAR(small_h, static_cast<float>(full_h) * scale, 1.0f);
        EXPECT_EQ(reader.file_for(name, scale), "small/" + name);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace durnhollow
