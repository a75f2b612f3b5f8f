#pragma once
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

// How many times the thread of this process named `name` has gone to sleep
// of its own accord (each sleep ends in a wake-up); none if no thread of
// that name runs.
inline std::optional<long> voluntary_sleeps(std::string_view name) {
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string comm;
        std::getline(std::ifstream(task.path() / "comm"), comm);
        if (comm != name) continue;
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);) {
            static constexpr std::string_view key = "voluntary_ctxt_switches:";
            if (line.starts_with(key)) return std::stol(line.substr(key.size()));
        }
    }
    return std::nullopt;
}
