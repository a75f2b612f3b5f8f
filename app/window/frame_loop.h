#pragma once
#include <chrono>
#include <filesystem>

#include "app/window/window_options.h"

namespace platform {
class backup_keeper;
class log;
}  // namespace platform

namespace durnhollow {

class font_set;
class game_runtime;
class play_recorder;
class sdl_gl_window;
class widget_renderer;
struct window_services;

// The window's frames until it closes: the events, the game's frame, the
// drawing when something changed, the screenshots and the sleep until the
// next thing falls due. Its clock starts when it is made.
class frame_loop {
public:
    // What the parts of the window it runs on are; all outlive the loop.
    struct parts {
        game_runtime& runtime;
        sdl_gl_window& window;
        widget_renderer& renderer;
        font_set& fonts;  // rebuilt when the interface scale changes
        window_services& world;
        platform::backup_keeper& backups;
        play_recorder* recorder;  // none unless the play is recorded
        platform::log& log;
    };

    frame_loop(parts on, const window_options& options, std::filesystem::path data_dir);

    // Until the window closes, the first frame is drawn (--first-frame-exit)
    // or the time to quit comes.
    void run();

    // Seconds since the loop was made.
    double seconds() const;
    long frames_run() const { return frames_run_; }
    long frames_drawn() const { return frames_drawn_; }
    // Those drawn that put anything on the screen: the others changed no pixel.
    long frames_shown() const { return frames_shown_; }
    bool screenshot_saved() const { return screenshot_saved_; }
    bool screenshot_failed() const { return screenshot_failed_; }

private:
    parts on_;
    const window_options& options_;
    std::filesystem::path data_dir_;  // where F12 writes its screenshots
    std::chrono::steady_clock::time_point started_;
    bool screenshot_saved_ = false;
    bool screenshot_failed_ = false;
    long frames_run_ = 0;
    long frames_drawn_ = 0;
    long frames_shown_ = 0;

    // The fonts rasterised again for a new interface scale, before the frame
    // that draws with it.
    void follow_interface_scale();
};

}  // namespace durnhollow
