#include "app/window/resource_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace durnhollow {
namespace {

namespace fs = std::filesystem;

class resource_dir_test : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("durnhollow-resources-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "bin");
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path with_pictures(const fs::path& dir) {
        fs::create_directories(dir / "pictures");
        return dir;
    }
    fs::path root;
};

TEST_F(resource_dir_test, the_environment_wins_even_over_a_real_folder) {
    with_pictures(root / "build");
    const auto found = resource_dir::find((root / "mine").c_str(), root / "build", root / "bin");
    EXPECT_EQ(found.path, root / "mine");
}

TEST_F(resource_dir_test, prefers_the_build_tree_then_installed_layouts) {
    const fs::path installed = with_pictures(root / "share" / "durnhollow" / "resources");
    EXPECT_EQ(resource_dir::find(nullptr, root / "build", root / "bin").path, installed);
    const fs::path beside = with_pictures(root / "bin" / "resources");
    EXPECT_EQ(resource_dir::find("", root / "build", root / "bin").path, beside);
    const fs::path built = with_pictures(root / "build");
    EXPECT_EQ(resource_dir::find(nullptr, built, root / "bin").path, built);
}

TEST_F(resource_dir_test, says_where_it_looked_when_there_is_none) {
    const auto found = resource_dir::find(nullptr, root / "build", root / "bin");
    EXPECT_TRUE(found.path.empty());
    EXPECT_EQ(found.tried.size(), 3u);
}

}  // namespace
}  // namespace durnhollow
