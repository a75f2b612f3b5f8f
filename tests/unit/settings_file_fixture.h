#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/real/settings_loader.h"
#include "platform/result.h"
#include "tests/unit/temp_folder.h"

// A settings file of its own in a fresh folder, for each test that writes,
// saves and loads one; bytes are written and read as they are (CRLF lines
// and marks kept).
class settings_file_fixture : public testing::Test {
protected:
    temp_folder folder{"durnhollow-settings"};
    const std::filesystem::path file = folder / "settings.ini";

    static void write(const std::filesystem::path& to, const std::string& text) {
        std::ofstream(to, std::ios::binary | std::ios::trunc) << text;
    }
    void write(const std::string& text) const { write(file, text); }

    static std::string read(const std::filesystem::path& from) {
        std::ifstream in(from, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string read() const { return read(file); }

    // As the game's start reads it: --settings FILE, then ARGS.
    static platform::result load(const std::filesystem::path& from, platform::settings& out,
                                 std::vector<std::string> args = {}) {
        args.insert(args.begin(), {"--settings", from.string()});
        std::vector<std::string> leftover;
        return platform::load_settings(args, out, leftover);
    }
    platform::result load(platform::settings& out, std::vector<std::string> args = {}) const {
        return load(file, out, std::move(args));
    }
};
