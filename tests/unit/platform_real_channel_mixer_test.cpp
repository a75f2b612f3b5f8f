#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/real/sdl_audio.h"

namespace {

using namespace std::chrono_literals;
using platform::sdl_audio;
using platform::sound_state;

struct recording_log final : platform::log {
    std::vector<std::string> lines;
    void write(platform::log_level, std::string_view line) override { lines.emplace_back(line); }
};

// What a device played, without the silence before the first sound (the
// device may mix a buffer or two before the sound starts) and after the last.
std::string heard(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto first = bytes.find_first_not_of('\0');
    if (first == std::string::npos) return {};
    const auto last = bytes.find_last_not_of('\0');
    return bytes.substr(first, last - first + 1);
}

// Clips made with sox (a build dependency of the game's sounds), played on
// SDL's disk device, which writes every buffer it mixes to a file.
class channel_mixer_test : public testing::Test {
protected:
    void SetUp() override {
        if (std::system("sox --version >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "sox is not installed (Debian package sox)";
        char pattern[] = "/tmp/durnhollow-mixer-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        std::filesystem::create_directory(folder_ / "music");
        setenv("SDL_AUDIODRIVER", "disk", 1);
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }

    void make(const std::string& file, const std::string& format, const std::string& effects) {
        const std::string command = "sox -n " + format + " " + (folder_ / file).string() + " " + effects;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    // Plays the clips, all at once, at the volumes given (percent), with the
    // mixer of that library (empty: the game's own), until they end; what
    // the device played. Null when there is no such mixer library here.
    std::optional<std::string> play(const std::vector<std::string>& clips, int volume, const std::string& library) {
        const std::filesystem::path out = folder_ / ("played-" + std::to_string(++runs_) + ".raw");
        setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
        {
            recording_log log;
            sdl_audio audio(folder_, log, library);
            audio.set_volume({volume, volume, false, false});
            std::vector<platform::sound_id> sources;
            for (const auto& clip : clips) sources.push_back(audio.create_source(clip, clip, false));
            for (const auto id : sources) audio.play(id);
            audio.settle();
            if (!library.empty() && !log.lines.empty() && log.lines[0].find("cannot be loaded") != std::string::npos)
                return std::nullopt;
            EXPECT_FALSE(audio.silent());
            for (int i = 0; i < 400; ++i) {
                bool any = false;
                for (const auto id : sources) any = any || audio.state(id) == sound_state::playing;
                if (!any) break;
                std::this_thread::sleep_for(10ms);
            }
            for (const auto& line : log.lines) ADD_FAILURE() << line;
        }
        return heard(out);
    }

    std::filesystem::path folder_;
    int runs_ = 0;
};

// The game's own mixer must sound exactly as the mixer library did: the same
// bytes for a clip converted to the device's format (a WAV or an Ogg Vorbis
// file of another rate and channels), one already in it, a streamed track,
// and several played over one another at a lowered volume.
TEST_F(channel_mixer_test, plays_the_same_samples_as_the_mixer_library) {
    make("click.wav", "-r 22050 -c 1 -b 16", "synth 0.05 square 660 vol 0.3");
    make("chime.ogg", "-r 22050 -c 1", "synth 0.2 sine 880 vol 0.4");
    make("fanfare.ogg", "-r 44100 -c 2", "synth 0.3 sine 523 sine 659 vol 0.5");
    make("music/tune.ogg", "-r 44100 -c 2", "synth 0.4 sine 440 sine 330 vol 0.5");
    if (HasFatalFailure()) return;
    const struct {
        const char* what;
        std::vector<std::string> clips;
        int volume;
    } cases[] = {
        {"a converted WAV", {"click"}, 100},
        {"a converted Ogg Vorbis clip", {"chime"}, 100},
        {"an Ogg Vorbis clip in the device's format", {"fanfare"}, 100},
        {"a streamed track", {"music/tune"}, 100},
        {"all of them at once, quieter", {"music/tune", "click", "chime", "fanfare"}, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto library = play(c.clips, c.volume, sdl_audio::mixer_library);
        if (!library) GTEST_SKIP() << "the mixer library is not installed (Debian package libsdl2-mixer-2.0-0)";
        const auto own = play(c.clips, c.volume, "");
        ASSERT_TRUE(own);
        EXPECT_FALSE(own->empty());
        EXPECT_EQ(own->size(), library->size());
        EXPECT_TRUE(*own == *library);
    }
}

}  // namespace
