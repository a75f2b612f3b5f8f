// The game window: reads the settings, builds the real platform, opens the
// saved game and runs the frames until the window closes.
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game_runtime.h"
#include "app/play_recorder.h"
#include "app/window/box_text.h"
#include "app/window/canvas_view.h"
#include "app/window/font_set.h"
#include "app/window/frame_loop.h"
#include "app/window/game_start.h"
#include "app/window/heap_policy.h"
#include "app/window/picture_cache.h"
#include "app/window/picture_reader.h"
#include "app/window/resource_dir.h"
#include "app/window/restore_question.h"
#include "app/window/sdl_gl_window.h"
#include "app/window/store_opening.h"
#include "app/window/widget_renderer.h"
#include "app/window/window_geometry.h"
#include "app/window/window_options.h"
#include "app/window/window_services.h"
#include "platform/real/backup_keeper.h"
#include "platform/real/file_log.h"
#include "platform/real/notification_sender.h"
#include "platform/real/save_files.h"
#include "platform/real/settings_file_store.h"
#include "platform/real/settings_loader.h"
#include "platform/real/sqlite_store.h"
#include "platform/real/xdg_paths.h"
#include "platform/real/zlib_save_codec.h"
#include "state/game_save.h"
#include "state/screennames.h"

#ifndef DURNHOLLOW_VERSION
#define DURNHOLLOW_VERSION "unknown"
#endif

namespace {

using durnhollow::window_options;

const std::string first_screen(durnhollow::screen_names::main);

std::string usage() {
    return "Usage: durnhollow [options]\n\nSettings:\n" + platform::settings_help() + "\nWindow:\n" +
           window_options::help();
}

// A player who started the game from a menu has no terminal: a message box,
// or, where none can be shown (no display, nothing to draw its text with),
// the desktop's notifications, waited on for a few seconds at most.
void tell_the_player(const std::string& message, SDL_Window* parent) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Durnhollow", durnhollow::box_text::wrapped(message).c_str(),
                                 parent) == 0)
        return;
    platform::notification_sender sender("Durnhollow", nullptr);
    sender.send("Durnhollow", message, "", platform::notification_sender::urgency::normal);
    sender.wait_idle(std::chrono::seconds(5));
}

// A failure the player must see: on the terminal, in the log and, unless the
// game runs unattended (a script would wait on the box forever), in a box.
int fail(const std::string& message, const window_options& options, platform::log* log, SDL_Window* parent = nullptr) {
    std::cerr << "durnhollow: " << message << '\n';
    if (log != nullptr) log->info(message);  // the terminal has it already
    const bool unattended = options.quit_after.has_value() || options.first_frame_exit;
    if (!unattended) tell_the_player(message, parent);
    return 1;
}

// Before the options are read (a refused settings file stops their reading),
// whether a script asked the game to close on its own.
bool asked_to_close_alone(const std::vector<std::string>& args) {
    return std::any_of(args.begin(), args.end(), [](const std::string& arg) {
        return arg == "--first-frame-exit" || arg.starts_with("--quit-after");
    });
}

// --restore-latest: what the window offers for a damaged saved game, without it.
int run_restore_latest(const platform::settings& settings) {
    const std::filesystem::path data_dir = platform::data_dir_of(settings);
    const platform::system_device_clock clock;
    durnhollow::store_opening::opened opened = durnhollow::store_opening::open(
        durnhollow::game_start::store_file_in(data_dir), data_dir / "backups", clock.unix_seconds(), nullptr, nullptr);
    if (!opened.store) {
        std::cerr << "durnhollow: " << opened.outcome.error << '\n';
        return 1;
    }
    if (opened.moved_aside.empty()) {
        std::cerr << "durnhollow: the saved game " << opened.store->location() << " is sound: nothing to restore\n";
    } else {
        std::cerr << "durnhollow: restored; the damaged saved game is kept as " << opened.moved_aside.string() << '\n';
    }
    return 0;
}

// --export and --import: the store alone, no window, no network.
int run_save_command(const platform::settings& settings, const window_options& options) {
    const std::filesystem::path data_dir = platform::data_dir_of(settings);
    platform::result outcome;
    std::unique_ptr<platform::sqlite_store> file = platform::sqlite_store::open(data_dir / "durnhollow.db", outcome);
    if (!file) {
        std::cerr << "durnhollow: " << outcome.error << '\n';
        return 1;
    }
    durnhollow::statestore store(file.get());
    store.check_keys(durnhollow::key_checking::lenient, nullptr);
    if (auto loaded = store.load(); !loaded) {
        std::cerr << "durnhollow: the saved game cannot be read: " << loaded.error << '\n';
        return 1;
    }
    const platform::zlib_save_codec codec;
    const durnhollow::game_save saves(codec);
    const platform::system_device_clock clock;
    if (options.export_file) {
        const std::string line = saves.export_text(store);
        if (*options.export_file == "-") {
            std::cout << line << '\n' << std::flush;
            return std::cout ? 0 : 1;
        }
        if (auto written = platform::save_files::write(*options.export_file, line); !written) {
            std::cerr << "durnhollow: export: " << written.error << '\n';
            return 1;
        }
        std::cerr << "durnhollow: the game is exported to " << *options.export_file << '\n';
        return 0;
    }
    std::string text;
    if (auto read = platform::save_files::read(*options.import_file, text); !read) {
        std::cerr << "durnhollow: import: " << read.error << '\n';
        return 1;
    }
    if (isatty(STDIN_FILENO) != 0) {
        std::cerr << "Replace the game in " << file->location() << " with the one in " << *options.import_file
                  << "? The game replaced is kept in backups/. [y/N] ";
        std::string answer;
        std::getline(std::cin, answer);
        if (answer != "y" && answer != "Y" && answer != "yes") {
            std::cerr << "durnhollow: import: not confirmed; the game is unchanged\n";
            return 1;
        }
    }
    std::filesystem::path kept_at;
    const platform::result imported =
        saves.import_text(store, text, durnhollow::game_save::current_minute(store, clock.unix_seconds()),
                          [&](const std::string& replaced) {
                              kept_at = platform::save_files::replaced_game_path(data_dir, clock.unix_seconds());
                              return platform::save_files::write(kept_at, replaced);
                          });
    if (!imported) {
        std::cerr << "durnhollow: import: " << imported.error << '\n';
        return 1;
    }
    std::cerr << "durnhollow: imported; the game it replaced is kept in " << kept_at.string() << '\n';
    return 0;
}

// The player's answer to a damaged saved game; a script's run never waits
// for one, and declines.
durnhollow::store_opening::ask_function ask_of(bool unattended) {
    if (unattended) return [](const std::string&, const std::string&) { return false; };
    return [](const std::string& problem, const std::string& offer) {
        return durnhollow::restore_question::ask(problem, offer, SDL_ShowMessageBox, std::cerr);
    };
}

// How a start that did not build its game ends: the player who chose to quit
// gets the reason on the terminal only; any other failure is told.
int refuse(const durnhollow::game_start& start, const platform::result& built, const window_options& options,
           platform::log& log, SDL_Window* parent) {
    if (start.declined()) {
        log.info(built.error);
        std::cerr << "durnhollow: " << built.error << '\n';
        return 1;
    }
    return fail(built.error, options, &log, parent);
}

int run(const platform::settings& settings, const window_options& options) {
    platform::file_log log(platform::xdg_state_dir() / "durnhollow.log", settings.terminal_log_level);
    log.info(std::string("Durnhollow ") + DURNHOLLOW_VERSION + " starting");

    platform::result outcome;
    const bool unattended = options.quit_after.has_value() || options.first_frame_exit;
    const durnhollow::resource_dir resources = durnhollow::resource_dir::find();
    if (resources.path.empty()) {
        std::string tried;
        for (const auto& place : resources.tried) tried += "\n  " + place.string();
        log.warning("The game's pictures and sounds were not found; looked in:" + tried +
                    "\nSet DURNHOLLOW_RESOURCES to the resources folder.");
    }
    auto start = std::make_unique<durnhollow::game_start>(settings, options, log, resources.path, first_screen);

    // Opening the window is mostly waiting on the display and the GL driver:
    // meanwhile, other threads open the saved game and build its first
    // screen, rasterise the fonts and read the screen's pictures.
    // Starting the video may fork (the desktop bus's autolaunch), and a fork
    // beside a thread that holds the allocator's lock hangs the child: it
    // starts before those threads. The window's own start below only counts
    // one more user.
    constexpr Uint32 video_parts = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;
    if (SDL_InitSubSystem(video_parts) != 0) {
        const std::string why = SDL_GetError();
        // A saved game that cannot be used is said first, as with a display.
        if (auto built = start->build(ask_of(unattended)); !built) return refuse(*start, built, options, log, nullptr);
        return fail("The window cannot open: " + why, options, &log);
    }
    struct video_user {
        ~video_user() { SDL_QuitSubSystem(video_parts); }
    } video;
    std::vector<std::string> geometry_warnings;
    const durnhollow::window_geometry remembered = durnhollow::window_geometry::remembered(
        settings.window, durnhollow::sdl_gl_window::displays(), geometry_warnings);
    for (const std::string& warning : geometry_warnings) log.warning(warning);
    durnhollow::picture_reader picture_files(resources.path / "pictures");
    const float canvas_scale =
        durnhollow::canvas_view::fit(static_cast<float>(remembered.width), static_cast<float>(remembered.height)).scale;

    // A damaged saved game is not asked about from this thread: it stops,
    // having changed nothing, and the game is built again below, asking.
    bool ask_later = false;
    const durnhollow::store_opening::ask_function ask_here =
        unattended ? ask_of(true) : [&ask_later](const std::string&, const std::string&) {
            ask_later = true;
            return false;
        };
    const auto build_game = [&picture_files, canvas_scale](durnhollow::game_start& game,
                                                           const durnhollow::store_opening::ask_function& ask) {
        platform::result built = game.build(ask);
        if (built) {
            if (const engine::screen* shown = game.runtime->host().current(); shown != nullptr)
                durnhollow::picture_cache::read_ahead(
                    picture_files, durnhollow::widget_renderer::pictures_shown(*shown), canvas_scale);
        }
        return built;
    };
    // Should no thread be had, the game is built where it is waited for.
    std::future<platform::result> game_built =
        std::async(std::launch::async | std::launch::deferred, [&] { return build_game(*start, ask_here); });

    durnhollow::font_set fonts;
    // The scale the services' settings store will hold (and warn about).
    std::vector<std::string> unheeded;
    const int interface_scale = platform::settings_file_store::interface_scale_from(settings.interface_scale, unheeded);
    // Should no thread be had, the fonts are built where they are waited for.
    std::future<platform::result> fonts_built =
        std::async(std::launch::async | std::launch::deferred, [&fonts, &resources, interface_scale] {
            return fonts.load(resources.font(durnhollow::font_set::default_regular()),
                              resources.font(durnhollow::font_set::default_bold()), interface_scale);
        });

    std::unique_ptr<durnhollow::sdl_gl_window> window =
        durnhollow::sdl_gl_window::open("Durnhollow", remembered, outcome);
    if (!window) {
        // The saved game's own problem comes first, as it always has.
        if (auto built = game_built.get(); !built && !ask_later) return refuse(*start, built, options, log, nullptr);
        return fail(outcome.error, options, &log);
    }
    log.info(window->description());
    platform::result built = game_built.get();
    if (ask_later) {
        // The question is asked over the window: as the first frame will
        // look, not black.
        window->show_empty(durnhollow::widget_renderer::bar_color, durnhollow::widget_renderer::canvas_color);
        start = std::make_unique<durnhollow::game_start>(settings, options, log, resources.path, first_screen);
        built = build_game(*start, ask_of(false));
    }
    if (!built) return refuse(*start, built, options, log, window->handle());
    durnhollow::game_runtime& runtime = *start->runtime;
    durnhollow::window_services& world = *start->world;
    if (auto loaded = fonts_built.get(); !loaded) return fail(loaded.error, options, &log, window->handle());
    if (auto started_ui = window->start_ui(fonts.atlas()); !started_ui)
        return fail(started_ui.error, options, &log, window->handle());
    log.info(fonts.description());

    // Textures live in the window's GL context: declared after it, gone before it.
    durnhollow::picture_cache pictures(picture_files, log);
    durnhollow::widget_renderer renderer(runtime.host(), pictures, fonts, world.settings_store);

    durnhollow::frame_loop loop({.runtime = runtime,
                                 .window = *window,
                                 .renderer = renderer,
                                 .fonts = fonts,
                                 .world = world,
                                 .backups = *start->backups,
                                 .recorder = start->recorder.get(),
                                 .log = log},
                                options, platform::data_dir_of(settings));
    loop.run();
    // The game is over for this process: its sounds stop with the window,
    // without waiting for the device to drain.
    world.audio.close_for_exit();

    // Remembered for the next start; a script's run leaves the player's window as it was.
    if (!unattended) {
        if (const platform::window_settings place = window->geometry().saved(); place != settings.window) {
            if (const auto r = world.settings_store.save_window(place); !r)
                log.warning("The window's size and place cannot be remembered: " + r.error);
        }
    }
    if (durnhollow::play_recorder* recorder = start->recorder.get()) {
        runtime.commit();
        recorder->end(runtime.store());
        if (!recorder->good()) log.warning("The recording " + *options.record_file + " could not be written whole");
    }
    // How much of the time the screen stood still: the idle cost's measure.
    log.info("Frames: " + std::to_string(loop.frames_run()) + " run, " + std::to_string(loop.frames_drawn()) +
             " drawn in " + std::to_string(static_cast<long>(loop.seconds())) + " s");
    // Of those drawn, the ones that changed a pixel: only they cost the GL anything.
    log.info("Frames shown: " + std::to_string(loop.frames_shown()) + " of the " + std::to_string(loop.frames_drawn()) +
             " drawn");
    if (!options.screenshot_file.empty() && !loop.screenshot_saved()) {
        if (!loop.screenshot_failed()) log.warning("No screenshot was taken: the game closed before it was due");
        return 1;
    }
    // The runtime commits whatever the last frame changed as it goes.
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    durnhollow::use_lean_heap();
    const std::vector<std::string> args(argv + 1, argv + argc);
    // These two work whatever state the settings file is in.
    for (const auto& arg : args) {
        if (arg == "--help") {
            std::cout << usage();
            return 0;
        }
        if (arg == "--version") {
            std::cout << "durnhollow " << DURNHOLLOW_VERSION << '\n';
            return 0;
        }
    }
    platform::settings settings;
    std::vector<std::string> leftover;
    if (auto r = platform::load_settings(args, settings, leftover); !r) {
        std::cerr << "durnhollow: " << r.error << '\n';
        platform::file_log log(platform::xdg_state_dir() / "durnhollow.log", settings.terminal_log_level);
        const std::string message = "The game cannot start: " + r.error;
        log.info(message);  // the terminal has it already
        if (!asked_to_close_alone(args)) tell_the_player(message, nullptr);
        return 2;
    }
    window_options options;
    if (auto r = window_options::parse(leftover, options); !r) {
        std::cerr << "durnhollow: " << r.error << '\n';
        return 2;
    }
    if (options.export_file || options.import_file) return run_save_command(settings, options);
    if (options.restore_latest) return run_restore_latest(settings);
    return run(settings, options);
}
