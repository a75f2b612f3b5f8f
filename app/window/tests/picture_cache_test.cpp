#include "app/window/picture_cache.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace durnhollow {
namespace {

using pixel = std::array<std::uint8_t, 4>;

TEST(picture_cache, edges_bleed_colour_into_transparency_but_not_alpha) {
    // A 5x1 strip: opaque red, then four fully transparent black pixels.
    std::vector<pixel> strip = {{200, 10, 10, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    picture_cache::bleed_edges(strip[0].data(), 5, 1);
    EXPECT_EQ(strip[0], (pixel{200, 10, 10, 255}));
    EXPECT_EQ(strip[1], (pixel{200, 10, 10, 0}));  // next to the edge
    EXPECT_EQ(strip[2], (pixel{200, 10, 10, 0}));  // second ring
    EXPECT_EQ(strip[3], (pixel{0, 0, 0, 0}));      // beyond any sample's reach
}

TEST(picture_cache, bled_colour_is_the_mean_of_visible_neighbours) {
    // 3x1: red | transparent | blue, half alpha blue still counts as visible.
    std::vector<pixel> strip = {{255, 0, 0, 255}, {0, 0, 0, 0}, {0, 0, 255, 128}};
    picture_cache::bleed_edges(strip[0].data(), 3, 1);
    EXPECT_EQ(strip[1], (pixel{127, 0, 127, 0}));
    EXPECT_EQ(strip[2], (pixel{0, 0, 255, 128}));
}

}  // namespace
}  // namespace durnhollow
