/*
 * Lays out build, prefix and unpacked folders under a temporary root and checks which one
 * resource_dir::find picks for a given environment value and program folder. The places and the
 * program's folder are passed in, so the result does not hang on where the test itself runs. A
 * folder counts as found once it has a pictures folder inside.
 */
#include "app/window/resource_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace durnhollow {
namespace {

namespace fs = std::filesystem;

class resource_dir_test : public ::testing::Test {
protected:
    // The process id keeps test programs running side by side apart; clearing first drops what an
    // earlier run with the same id left.
    void SetUp() override {
        root = fs::temp_directory_path() / ("durnhollow-resources-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "build" / "app" / "window");
        fs::create_directories(root / "usr" / "bin");
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path with_pictures(const fs::path& dir) {
        fs::create_directories(dir / "pictures");
        return dir;
    }
    resource_dir::places known() const {
        return {root / "build", root / "build" / "resources", root / "prefix" / "share" / "durnhollow"};
    }
    fs::path root;
};

TEST_F(resource_dir_test, the_environment_wins_even_over_a_real_folder) {
    with_pictures(root / "build" / "resources");
    // The folder "mine" is never made: the environment's path is taken as given.
    const auto found = resource_dir::find((root / "mine").c_str(), known(), root / "build" / "app" / "window");
    EXPECT_EQ(found.path, root / "mine");
}

// The fault to catch: an installed game that still reads the build folder it
// was made in (the pictures it shows then change with every rebuild, and vanish
// with the build folder).
TEST_F(resource_dir_test, only_a_program_in_the_build_tree_reads_the_build_tree) {
    const fs::path built = with_pictures(root / "build" / "resources");
    const fs::path prefix = with_pictures(root / "prefix" / "share" / "durnhollow");
    EXPECT_EQ(resource_dir::find(nullptr, known(), root / "build" / "app" / "window").path, built);
    // An empty value counts as unset. The build tree has pictures too, but this program runs from
    // usr/bin, outside it.
    EXPECT_EQ(resource_dir::find("", known(), root / "usr" / "bin").path, prefix);
    // From usr/bin the folder is ../share/durnhollow, and it goes before the installed prefix.
    const fs::path unpacked = with_pictures(root / "usr" / "share" / "durnhollow");
    EXPECT_EQ(resource_dir::find(nullptr, known(), root / "usr" / "bin").path, unpacked);
    // A sibling whose name starts like the build folder's is not inside it.
    fs::create_directories(root / "build-other" / "bin");
    EXPECT_EQ(resource_dir::find(nullptr, known(), root / "build-other" / "bin").path, prefix);
}

TEST_F(resource_dir_test, says_where_it_looked_when_there_is_none) {
    const auto found = resource_dir::find(nullptr, known(), root / "usr" / "bin");
    EXPECT_TRUE(found.path.empty());
    // The order is the order of search. The build tree's resources are missing from the list
    // because this program is not inside that tree.
    EXPECT_EQ(found.tried, (std::vector<fs::path>{root / "usr" / "share" / "durnhollow", known().installed}));
}

TEST_F(resource_dir_test, takes_its_own_font_before_the_systems) {
    resource_dir found;
    found.path = with_pictures(root / "usr" / "share" / "durnhollow");
    const fs::path system = root / "system" / "Sans.ttf";
    // The system path comes back without a check that it exists: no such file is made here. Once
    // fonts holds a file of the same name, that one wins.
    EXPECT_EQ(found.font(system), system);
    fs::create_directories(found.path / "fonts");
    std::ofstream(found.path / "fonts" / "Sans.ttf") << "font";
    EXPECT_EQ(found.font(system), found.path / "fonts" / "Sans.ttf");
    EXPECT_EQ(resource_dir{}.font(system), system);
}

}  // namespace
}  // namespace durnhollow
