#pragma once
#include <filesystem>
#include <fstream>
#include <string>

// Overwrites a saved game's whole second page, its header too, as a failing
// disk leaves it: SQLite then finds the file damaged.
inline void damage(const std::filesystem::path& file) {
    std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
    io.seekp(4096);
    io << std::string(4096, '\xee');
}
