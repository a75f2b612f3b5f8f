// The layers of the game, checked on its sources: what each folder may
// include, and that no two folders include each other, however indirectly.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path source_root = DURNHOLLOW_SOURCE_DIR;

// The folders of the game itself: plain C++ over the engine and the
// platform's interfaces.
const std::vector<std::string> game_folders = {"core",    "state",    "feedback", "defence", "army",
                                               "economy", "politics", "clock",    "ui"};

struct include_line {
    fs::path file;
    int line;
    std::string target;
};

std::vector<include_line> includes_of(const std::string& folder) {
    std::vector<include_line> found;
    static const std::regex include_pattern(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    for (const auto& entry : fs::recursive_directory_iterator(source_root / folder)) {
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(entry.path());
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            std::smatch m;
            if (std::regex_search(text, m, include_pattern)) found.push_back({entry.path(), number, m[1]});
        }
    }
    return found;
}

std::string where(const include_line& i) {
    return fs::relative(i.file, source_root).string() + ":" + std::to_string(i.line) + " includes " + i.target;
}

// The first folder of an include of our own ("army/x.h" -> "army"), or "".
std::string folder_of(const std::string& target) {
    const auto slash = target.find('/');
    if (slash == std::string::npos) return {};
    const std::string head = target.substr(0, slash);
    return fs::is_directory(source_root / head) ? head : std::string();
}

bool names_a_platform_library(const std::string& target) {
    static const std::regex outside(R"(^(SDL|sqlite3|curl/|imgui|backends/|httplib|GL/|libnotify|glib|gio/|stb_))");
    return std::regex_search(target, outside);
}

TEST(layering, game_engine_and_screens_include_no_platform_library) {
    std::vector<std::string> folders = game_folders;
    folders.insert(folders.end(), {"engine", "widgets", "screens"});
    for (const auto& folder : folders) {
        for (const auto& i : includes_of(folder)) {
            EXPECT_FALSE(names_a_platform_library(i.target)) << where(i);
            EXPECT_NE(folder_of(i.target), "app") << where(i);
            EXPECT_NE(i.target.rfind("platform/real/", 0), 0U) << where(i);
            EXPECT_NE(i.target.rfind("platform/fake/", 0), 0U) << where(i);
        }
    }
}

TEST(layering, each_layer_includes_only_what_lies_below_it) {
    // Folder -> the folders it must never include.
    const std::set<std::string> above_game = {"screens", "app"};
    std::map<std::string, std::set<std::string>> forbidden;
    for (const auto& f : game_folders) forbidden[f] = above_game;
    forbidden["engine"] = {"screens", "app"};
    forbidden["platform"] = {"engine", "screens", "app"};
    for (const auto& f : game_folders) {
        forbidden["engine"].insert(f);
        forbidden["platform"].insert(f);
    }
    forbidden["screens"] = {"app"};
    // The shared controls know the engine and the platform, no rule.
    forbidden["widgets"] = forbidden["engine"];
    forbidden["engine"].insert("widgets");
    forbidden["platform"].insert("widgets");
    for (const auto& [folder, never] : forbidden) {
        for (const auto& i : includes_of(folder)) EXPECT_FALSE(never.contains(folder_of(i.target))) << where(i);
    }
}

TEST(layering, no_two_folders_include_each_other) {
    std::vector<std::string> folders = game_folders;
    folders.insert(folders.end(), {"engine", "widgets", "screens", "platform", "app"});
    std::map<std::string, std::map<std::string, std::string>> edges;  // from -> to -> an example
    for (const auto& folder : folders) {
        for (const auto& i : includes_of(folder)) {
            const std::string to = folder_of(i.target);
            if (!to.empty() && to != folder && !edges[folder].contains(to)) edges[folder][to] = where(i);
        }
    }
    // Depth-first search for a cycle, reporting the first found with the
    // include that closes each step of it.
    std::map<std::string, int> state;  // 0 new, 1 on the path, 2 done
    std::vector<std::string> path;
    std::string cycle;
    std::function<void(const std::string&)> visit = [&](const std::string& node) {
        state[node] = 1;
        path.push_back(node);
        for (const auto& [next, example] : edges[node]) {
            if (!cycle.empty()) break;
            if (state[next] == 1) {
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it) {
                    const std::string& to = std::next(it) != path.end() ? *std::next(it) : next;
                    cycle += "\n  " + edges[*it][to];
                }
            } else if (state[next] == 0) {
                visit(next);
            }
        }
        path.pop_back();
        state[node] = 2;
    };
    for (const auto& folder : folders) {
        if (state[folder] == 0 && cycle.empty()) visit(folder);
    }
    EXPECT_TRUE(cycle.empty()) << "folders that include each other:" << cycle;
}

}  // namespace
