#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/game_runtime.h"
#include "feedback/Toast.h"
#include "platform/fake/fake_platform.h"
#include "platform/fake/memory_persistence.h"
#include "state/statestore.h"

namespace durnhollow::testing {

// The whole game on fakes, driven frame by frame at 60 frames a second.
class headless_game {
public:
    explicit headless_game(std::uint32_t seed = 1) : world(seed) { restart(); }
    // A key outside the key table, a write of the other kind or a dead button
    // fails the test that caused it.
    ~headless_game() { check_faults(); }
    headless_game(const headless_game&) = delete;
    headless_game& operator=(const headless_game&) = delete;

    void check_faults() {
        if (!runtime) return;
        for (const auto& fault : runtime->take_faults()) ADD_FAILURE() << fault;
    }

    // A new run of the app on the same store.
    void restart() {
        check_faults();
        runtime.reset();
        runtime = std::make_unique<game_runtime>(world.os, disk);
        const auto opened = runtime->open();
        if (!opened) throw std::runtime_error(opened.error);
        frame = 0;
    }

    void open(const std::string& name) { runtime->open_screen(name); }
    void frames(long n) {
        for (long i = 0; i < n; ++i) {
            ++frame;
            world.clock.advance(1.0 / 60.0);
            runtime->frame(static_cast<double>(frame) / 60.0);
        }
    }
    void run(double seconds) { frames(std::lround(seconds * 60.0)); }
    void online(std::int32_t minute) { world.http.answer(200, std::to_string(minute)); }

    statestore& store() { return runtime->store(); }
    engine::screen& screen() { return *runtime->host().current(); }
    engine::widget& widget(const std::string& name) {
        engine::widget* w = runtime->host().current()->find_any(name);
        if (w == nullptr) throw std::runtime_error("no widget " + name);
        return *w;
    }
    // This game's message panel, null when its screen has none.
    Toast* toast() const { return Toast::Instance(runtime->host()); }
    std::vector<std::string> log() {
        std::vector<std::string> lines;
        for (auto& l : world.log.take()) lines.push_back(std::move(l.text));
        return lines;
    }

    platform::fake_platform world;
    platform::memory_persistence disk;
    std::unique_ptr<game_runtime> runtime;
    long frame = 0;
};

}  // namespace durnhollow::testing
