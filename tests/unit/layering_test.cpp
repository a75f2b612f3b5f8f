// The layers of the game, checked on its sources. Each folder has a list of
// the folders it may include and of the library headers it may use; an
// include is resolved as the compiler would (first beside the including
// file, then from the source root), so "../screens/x.h" counts as screens/.
// A rule module that needs another one says so in its list, and the lists
// themselves may hold no cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path source_root = DURNHOLLOW_SOURCE_DIR;

using name_set = std::set<std::string>;

// The C++ standard library: every folder may use it.
const name_set standard_library = {
    "algorithm", "any",           "array",           "atomic",
    "bit",       "bitset",        "cassert",         "cctype",
    "cerrno",    "cfloat",        "charconv",        "chrono",
    "cinttypes", "climits",       "clocale",         "cmath",
    "compare",   "complex",       "concepts",        "condition_variable",
    "coroutine", "csignal",       "cstdarg",         "cstddef",
    "cstdint",   "cstdio",        "cstdlib",         "cstring",
    "ctime",     "cwchar",        "deque",           "exception",
    "execution", "filesystem",    "format",          "forward_list",
    "fstream",   "functional",    "future",          "initializer_list",
    "iomanip",   "ios",           "iosfwd",          "iostream",
    "istream",   "iterator",      "limits",          "list",
    "locale",    "map",           "memory",          "memory_resource",
    "mutex",     "new",           "numbers",         "numeric",
    "optional",  "ostream",       "queue",           "random",
    "ranges",    "ratio",         "regex",           "scoped_allocator",
    "set",       "shared_mutex",  "source_location", "span",
    "sstream",   "stack",         "stdexcept",       "stop_token",
    "streambuf", "string",        "string_view",     "system_error",
    "thread",    "tuple",         "type_traits",     "typeindex",
    "typeinfo",  "unordered_map", "unordered_set",   "utility",
    "valarray",  "variant",       "vector",          "version",
};

// What each folder may include beyond itself and the standard library.
struct folder_rule {
    name_set folders;
    name_set libraries;  // a header outside our tree, by the name it is included as
    bool any_library = false;
};

// The folders under the game's rules, and the rule modules beside each other.
const name_set below_the_modules = {"core", "state", "feedback", "engine", "platform"};

name_set with(name_set base, const name_set& more) {
    base.insert(more.begin(), more.end());
    return base;
}

const std::map<std::string, folder_rule>& rules() {
    static const std::map<std::string, folder_rule> table = [] {
        const name_set posix = {"arpa/inet.h", "dlfcn.h",    "fcntl.h",    "poll.h",     "pthread.h",
                                "pwd.h",       "spawn.h",    "sys/file.h", "sys/stat.h", "sys/timerfd.h",
                                "sys/types.h", "sys/wait.h", "unistd.h"};
        std::map<std::string, folder_rule> t;
        // The outside world: interfaces, and their real and fake sides.
        t["platform"] = {{}, {}};
        t["platform/fake"] = {{"platform"}, {}};
        t["platform/real"] = {
            {"platform"},
            with(posix, {"CLI/CLI.hpp", "CLI/Error.hpp", "SDL.h", "SDL_mixer.h", "curl/curl.h", "libnotify/notify.h",
                         "nlohmann/json.hpp", "openssl/evp.h", "sqlite3.h", "vorbis/vorbisfile.h", "zlib.h"})};
        t["engine"] = {{"platform"}, {}};
        t["widgets"] = {{"engine", "platform"}, {}};
        // The game: the shared core, the store, the feedback, then the rule
        // modules over them. A module reaching another one is declared here.
        t["core"] = {{"engine"}, {}};
        t["state"] = {{"core", "engine", "platform"}, {}};
        t["feedback"] = {{"state", "core", "engine", "platform"}, {}};
        t["defence"] = {below_the_modules, {}};
        t["army"] = {below_the_modules, {}};
        t["economy"] = {below_the_modules, {}};
        t["politics"] = {below_the_modules, {}};
        // The tick lists every module's pass steps.
        t["clock"] = {with(below_the_modules, {"army", "defence", "economy", "politics"}), {}};
        // The main screen display and the tutorial follow the clock; the
        // reset and the tutorial's first wave are the defence's.
        t["ui"] = {with(below_the_modules, {"clock", "defence"}), {}};
        // The journal hears the pass, names what the modules' tables name,
        // speaks the tutorial's languages and tells the time as the forecast does.
        t["journal"] = {with(below_the_modules, {"army", "defence", "economy", "politics", "ui", "forecast"}), {}};
        // The forecast reads what every module has scheduled and runs the
        // clock's pass forward on a copy.
        t["forecast"] = {with(below_the_modules, {"army", "clock", "defence", "economy", "politics"}), {}};
        t["screens"] = {with(below_the_modules, {"army", "clock", "defence", "economy", "politics", "ui", "journal",
                                                 "forecast", "widgets"}),
                        {}};
        // The executables and their runtime put everything together.
        t["app"] = {with(below_the_modules, {"army", "clock", "defence", "economy", "politics", "ui", "journal",
                                             "forecast", "widgets", "screens", "platform/real", "platform/fake"}),
                    {},
                    true};
        // The programs' own tests (app/window/tests) use the test helpers too.
        t["app/tests"] = {with(t["app"].folders, {"app", "tests"}), {}, true};
        return t;
    }();
    return table;
}

// The folder a file of ours belongs to, as the rules name folders.
std::string folder_of(const fs::path& file) {
    const fs::path relative = fs::relative(file, source_root);
    auto part = relative.begin();
    if (part == relative.end()) return {};
    std::string head = part->string();
    if (head == "app" && std::find(relative.begin(), relative.end(), fs::path("tests")) != relative.end())
        return "app/tests";
    if (head == "platform") {
        const auto next = std::next(part);
        if (next != relative.end() && std::next(next) != relative.end()) {
            const std::string sub = next->string();
            if (sub == "real" || sub == "fake") return "platform/" + sub;
        }
    }
    return head;
}

struct include_line {
    fs::path file;
    int line;
    std::string target;
    bool quoted;
};

// Where an include leads: a file of ours, or none for a library header.
std::optional<fs::path> resolve(const include_line& i) {
    if (i.quoted) {
        const fs::path beside = i.file.parent_path() / i.target;
        if (fs::exists(beside)) return fs::weakly_canonical(beside);
    }
    const fs::path from_root = source_root / i.target;
    if (fs::exists(from_root)) return fs::weakly_canonical(from_root);
    return std::nullopt;
}

std::string where(const include_line& i) {
    return fs::relative(i.file, source_root).string() + ":" + std::to_string(i.line) + " includes " + i.target;
}

// Why the include breaks the layers; empty when it does not.
std::string refusal(const include_line& i) {
    const std::string from = folder_of(i.file);
    const auto rule = rules().find(from);
    if (rule == rules().end()) return where(i) + ": its folder " + from + " has no list in the layering test";
    const std::optional<fs::path> target = resolve(i);
    if (!target) {
        if (standard_library.contains(i.target) || rule->second.any_library ||
            rule->second.libraries.contains(i.target))
            return {};
        return where(i) + ": a library header not on " + from + "'s list";
    }
    const fs::path inside = fs::relative(*target, fs::weakly_canonical(source_root));
    if (inside.empty() || *inside.begin() == "..") return where(i) + ": a file outside the source tree";
    const std::string to = folder_of(*target);
    if (to == from || rule->second.folders.contains(to)) return {};
    return where(i) + ": " + from + " may not include " + to + " (declare the edge in the layering test if it belongs)";
}

std::vector<include_line> includes_of(const fs::path& folder) {
    std::vector<include_line> found;
    static const std::regex include_pattern(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp" && ext != ".hpp") continue;
        std::ifstream in(entry.path());
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            std::smatch m;
            if (std::regex_search(text, m, include_pattern))
                found.push_back({entry.path(), number, m[2], m[1] == "\""});
        }
    }
    return found;
}

TEST(layering, every_include_is_on_its_folders_list) {
    for (const char* top : {"core", "state", "feedback", "defence", "army", "economy", "politics", "clock", "ui",
                            "journal", "forecast", "engine", "widgets", "screens", "platform", "app"}) {
        if (!fs::is_directory(source_root / top)) continue;
        for (const include_line& i : includes_of(source_root / top)) {
            const std::string why = refusal(i);
            EXPECT_TRUE(why.empty()) << why;
        }
    }
}

// Each folder of the tree that holds our sources has a list.
TEST(layering, every_source_folder_has_a_list) {
    const name_set not_layers = {"tests", "bench", "fuzz", "assets", "build", "scripts", "cmake", "packaging"};
    for (const auto& entry : fs::directory_iterator(source_root)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_directory() || name.starts_with(".") || not_layers.contains(name)) continue;
        bool has_sources = false;
        for (const auto& file : fs::recursive_directory_iterator(entry.path())) {
            const auto ext = file.path().extension();
            if (ext == ".h" || ext == ".cpp") {
                has_sources = true;
                break;
            }
        }
        EXPECT_TRUE(!has_sources || rules().contains(name)) << name << "/ holds sources but has no list";
    }
}

// The declared edges point one way: no folder reaches itself through them.
TEST(layering, the_lists_hold_no_cycle) {
    std::map<std::string, int> state;  // 0 new, 1 on the path, 2 done
    std::vector<std::string> path;
    std::string cycle;
    std::function<void(const std::string&)> visit = [&](const std::string& node) {
        state[node] = 1;
        path.push_back(node);
        const auto rule = rules().find(node);
        if (rule != rules().end()) {
            for (const std::string& next : rule->second.folders) {
                if (!cycle.empty()) break;
                if (state[next] == 1) {
                    for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it)
                        cycle += *it + " -> ";
                    cycle += next;
                } else if (state[next] == 0) {
                    visit(next);
                }
            }
        }
        path.pop_back();
        state[node] = 2;
    };
    for (const auto& [folder, rule] : rules()) {
        if (state[folder] == 0 && cycle.empty()) visit(folder);
    }
    EXPECT_TRUE(cycle.empty()) << "folders that include each other: " << cycle;
}

// The checker itself, on includes that must be refused and ones that must not.
TEST(layering, refuses_what_breaks_the_layers) {
    const fs::path army_file = source_root / "army" / "trainingtable.h";
    struct row {
        std::string target;
        bool quoted;
        bool refused;
    };
    const std::vector<row> rows = {
        {"../screens/armyscreen.h", true, true},  // upwards, spelt relative
        {"screens/armyscreen.h", true, true},     // upwards
        {"politics/decreetable.h", true, true},   // sideways, not declared
        {"sqlite3.h", false, true},               // a library not on the list
        {"SDL.h", false, true},
        {"platform/real/sqlite_store.h", true, true},
        {"core/directions.h", true, false},
        {"state/storekey.h", true, false},
        {"guardwalls.h", true, false},  // beside the file
        {"array", false, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.target);
        EXPECT_EQ(!refusal({army_file, 1, r.target, r.quoted}).empty(), r.refused);
    }
}

}  // namespace
