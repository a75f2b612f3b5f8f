#include "app/window/frame_loop.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/game_runtime.h"
#include "app/window/font_set.h"
#include "app/window/picture_cache.h"
#include "app/window/picture_reader.h"
#include "app/window/resource_dir.h"
#include "app/window/sdl_gl_window.h"
#include "app/window/widget_renderer.h"
#include "app/window/window_services.h"
#include "platform/fake/recording_log.h"
#include "platform/real/backup_keeper.h"
#include "platform/real/sqlite_store.h"
#include "state/screennames.h"
#include "tests/unit/temp_folder.h"

namespace durnhollow {
namespace {

using testing::StartsWith;

// The window as the game puts it together, drawn off screen (SDL's offscreen
// video, no display), on a new game in a folder of its own with no time
// server to reach. Each test sets the options, queues events and runs it.
class frame_loop_test : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (dir / "no-bus").string()).c_str(), 1);
        settings.file = dir / "settings.ini";
        settings.data_dir = dir / "data";
        settings.time_endpoint = "http://127.0.0.1:9/";
        platform::result outcome;
        store = platform::sqlite_store::open(settings.data_dir / "durnhollow.db", outcome);
        ASSERT_TRUE(store) << outcome.error;
        resources = resource_dir::find();
        ASSERT_FALSE(resources.path.empty()) << "the game's resources were not found";
        world = std::make_unique<window_services>(settings, log, *store, resources.path);
        runtime = std::make_unique<game_runtime>(world->services, *store,
                                                 game_runtime::options{.checking = key_checking::lenient});
        ASSERT_TRUE(runtime->open().ok);
        ASSERT_TRUE(runtime->open_screen(std::string(screen_names::main)));
        backups = std::make_unique<platform::backup_keeper>(settings.data_dir / "durnhollow.db",
                                                            settings.data_dir / "backups", log);
        ASSERT_EQ(SDL_InitSubSystem(video_parts), 0) << SDL_GetError();
        video = true;
        ASSERT_TRUE(fonts
                        .load(resources.font(font_set::default_regular()), resources.font(font_set::default_bold()),
                              world->settings_store.interface_scale())
                        .ok);
        window = sdl_gl_window::open("Durnhollow", window_geometry{}, outcome);
        ASSERT_TRUE(window) << outcome.error;
        ASSERT_TRUE(window->start_ui(fonts.atlas()).ok);
        picture_files = std::make_unique<picture_reader>(resources.path / "pictures");
        pictures = std::make_unique<picture_cache>(*picture_files, log);
        renderer = std::make_unique<widget_renderer>(runtime->host(), *pictures, fonts, world->settings_store);
    }
    void TearDown() override {
        renderer.reset();
        pictures.reset();
        window.reset();
        if (video) SDL_QuitSubSystem(video_parts);
    }

    // Runs the loop until it ends by itself, and hands it back for its counts.
    std::unique_ptr<frame_loop> run() {
        auto loop = std::make_unique<frame_loop>(frame_loop::parts{.runtime = *runtime,
                                                                   .window = *window,
                                                                   .renderer = *renderer,
                                                                   .fonts = fonts,
                                                                   .world = *world,
                                                                   .backups = *backups,
                                                                   .recorder = nullptr,
                                                                   .log = log},
                                                 options, settings.data_dir);
        loop->run();
        return loop;
    }

    static void press(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    // The log lines that hold `part`.
    std::vector<std::string> lines_with(const std::string& part) const {
        std::vector<std::string> out;
        for (const auto& line : log.lines())
            if (line.text.find(part) != std::string::npos) out.push_back(line.text);
        return out;
    }

    static bool is_png(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::string head(8, '\0');
        in.read(head.data(), 8);
        return in && head == "\x89PNG\r\n\x1a\n";
    }

    std::vector<std::filesystem::path> screenshots_in_data_dir() const {
        std::vector<std::filesystem::path> out;
        for (const auto& entry : std::filesystem::directory_iterator(settings.data_dir))
            if (entry.path().filename().string().starts_with("screenshot-")) out.push_back(entry.path());
        return out;
    }

    static constexpr Uint32 video_parts = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;

    temp_folder dir{"durnhollow-frames"};
    platform::recording_log log;
    platform::settings settings;
    resource_dir resources;
    std::unique_ptr<platform::sqlite_store> store;
    std::unique_ptr<window_services> world;
    std::unique_ptr<game_runtime> runtime;
    std::unique_ptr<platform::backup_keeper> backups;
    bool video = false;
    font_set fonts;  // its atlas outlives the window
    std::unique_ptr<sdl_gl_window> window;
    std::unique_ptr<picture_reader> picture_files;
    std::unique_ptr<picture_cache> pictures;
    std::unique_ptr<widget_renderer> renderer;
    window_options options;
};

// The timed screenshot falls due while the loop would sleep on a still
// screen: it is taken then, once; one that cannot be written is said once
// and not tried again every frame until the end.
TEST_F(frame_loop_test, the_timed_screenshot_is_taken_once_on_a_still_screen_and_a_failed_one_is_not_retried) {
    std::ofstream(dir / "plain") << "a file where a folder should be";
    struct row {
        const char* name;
        std::filesystem::path file;
        bool written;
    };
    const row rows[] = {
        {"written", dir / "shot.png", true},
        {"cannot be written", dir / "plain" / "shot.png", false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        options.screenshot_file = r.file.string();
        options.screenshot_after = 0.3;
        options.quit_after = 1.2;
        const std::size_t lines_before = lines_with(r.file.string()).size();
        const auto loop = run();
        EXPECT_EQ(loop->screenshot_saved(), r.written);
        EXPECT_EQ(loop->screenshot_failed(), !r.written);
        EXPECT_EQ(is_png(r.file), r.written);
        const std::vector<std::string> said = lines_with(r.file.string());
        ASSERT_EQ(said.size(), lines_before + 1);
        if (r.written) {
            EXPECT_THAT(said.back(), StartsWith("Screenshot saved to "));
        }
    }
}

// F10 and F12 answer in the frame after the press: the shown screen's boxes
// in the file the options name, a screenshot in the data folder.
TEST_F(frame_loop_test, f10_writes_the_shown_screens_boxes_and_f12_a_screenshot_in_the_data_folder) {
    options.widget_boxes_file = (dir / "boxes.txt").string();
    options.quit_after = 1.0;
    press(SDLK_F10);
    press(SDLK_F12);
    run();
    std::ifstream boxes(dir / "boxes.txt");
    std::string first;
    std::getline(boxes, first);
    EXPECT_EQ(first, "screen " + runtime->host().current()->name());
    EXPECT_EQ(lines_with("Widget boxes saved to").size(), 1U);
    const auto shots = screenshots_in_data_dir();
    ASSERT_EQ(shots.size(), 1U);
    EXPECT_TRUE(is_png(shots[0]));
}

// A scale chosen (on the settings screen) is drawn with fonts rasterised for
// it from the first frame after, not a frame late.
TEST_F(frame_loop_test, a_new_interface_scale_is_rasterised_before_the_frame_that_draws_with_it) {
    ASSERT_EQ(fonts.percent(), 100);
    ASSERT_TRUE(world->settings_store.save_interface_scale(200).ok);
    options.first_frame_exit = true;
    const auto loop = run();
    EXPECT_EQ(loop->frames_drawn(), 1);
    EXPECT_EQ(fonts.percent(), 200);
    EXPECT_EQ(lines_with("Fonts rasterised for the interface scale of 200%").size(), 1U);
}

// Input keeps frames coming for a moment, though nothing on the screen
// changes: those frames put nothing on it (no copy, no swap), and a
// screenshot taken after them still holds the screen, the same picture as
// one of its first frame.
TEST_F(frame_loop_test, frames_that_change_no_pixel_show_nothing_and_leave_the_screenshot_whole) {
    struct outcome {
        std::string picture;
        long drawn;
        long shown;
    };
    const auto picture_after = [this](double seconds, const std::filesystem::path& file) {
        options.screenshot_file = file.string();
        options.screenshot_after = seconds;
        options.quit_after = seconds + 0.3;
        for (int i = 0; i < 5; ++i) {
            SDL_Event lifted{};  // a key let go: input, which changes nothing
            lifted.type = SDL_KEYUP;
            lifted.key.keysym.sym = SDLK_F9;
            EXPECT_EQ(SDL_PushEvent(&lifted), 1) << SDL_GetError();
        }
        const auto loop = run();
        EXPECT_TRUE(loop->screenshot_saved());
        std::ifstream in(file, std::ios::binary);
        return outcome{std::string(std::istreambuf_iterator<char>(in), {}), loop->frames_drawn(), loop->frames_shown()};
    };
    const outcome first = picture_after(0.0, dir / "first.png");
    const outcome later = picture_after(0.8, dir / "later.png");
    ASSERT_FALSE(first.picture.empty());
    EXPECT_EQ(later.picture, first.picture);
    EXPECT_GT(later.drawn, 5) << "the input kept no frames coming";
    EXPECT_LE(later.shown, 2) << "frames that changed nothing were put on the screen";
}

// The window closed: the loop ends before it runs the game another frame.
TEST_F(frame_loop_test, the_window_closed_ends_the_loop_before_another_frame) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1) << SDL_GetError();
    const auto loop = run();
    EXPECT_EQ(loop->frames_run(), 0);
    EXPECT_EQ(loop->frames_drawn(), 0);
}

}  // namespace
}  // namespace durnhollow
