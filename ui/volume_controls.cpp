/*
 * Turns presses on the volume buttons into changed settings and writes the result back on the
 * labels. The screen's actions arrive with a group name, which a table turns into the fields and
 * widgets to work on. The three handlers copy the stored settings, alter one group and pass the
 * copy to change(), which applies it to the audio, saves it and redraws through show(). No level
 * is kept here: the settings store is read afresh each time.
 */
#include "ui/volume_controls.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/handler_actions.h"
#include "feedback/Toast.h"

namespace durnhollow {

namespace {

using platform::volume_settings;

constexpr std::array<engine::handler_action<volume_controls>, 3> actions = {{
    {"quieter", &volume_controls::quieter},
    {"louder", &volume_controls::louder},
    {"mute", &volume_controls::mute},
}};

constexpr int step = 10;

struct volume_group {
    std::string_view argument;
    int volume_settings::*level;
    bool volume_settings::*muted;
    std::string_view title;
    std::string_view level_label;  // widgets of the layout
    std::string_view mute_button;
};

// Pointers to members let the same handlers serve both groups, so a further group needs only a row
// here with its fields and widget names.
constexpr std::array<volume_group, 2> groups = {{
    {"music", &volume_settings::music_volume, &volume_settings::music_muted, "Music", "musiclevel", "musicmute"},
    {"sounds", &volume_settings::sound_volume, &volume_settings::sound_muted, "Sounds", "soundlevel", "soundmute"},
}};

// Returns null for an argument that is in no row, and the handlers then do nothing. The pointer is
// into a constant table, so it stays valid.
const volume_group* group_named(std::string_view argument) {
    for (const volume_group& g : groups)
        if (g.argument == argument) return &g;
    return nullptr;
}

}  // namespace

volume_controls::volume_controls(game& g, engine::screen& screen) : g_(g), screen_(screen) {
    engine::register_actions<volume_controls>(screen, "volume_controls", *this, actions);
}

void volume_controls::start() {
    show();
}

// A level between the steps (written by hand in the settings file) moves to
// the nearest step in the direction pressed.
void volume_controls::quieter(const std::string& group) {
    const volume_group* g = group_named(group);
    if (g == nullptr) return;
    volume_settings next = g_.os.settings_store.volume();
    // Taking 1 off before the rounding makes an exact step move too: 40 gives 39 / 10 * 10 = 30,
    // and 35 gives 30. At 0 the division truncates to 0, so the level stays there.
    next.*(g->level) = std::max(0, (next.*(g->level) - 1) / step * step);
    next.*(g->muted) = false;
    change(next);
}

void volume_controls::louder(const std::string& group) {
    const volume_group* g = group_named(group);
    if (g == nullptr) return;
    volume_settings next = g_.os.settings_store.volume();
    // Rounds down, then adds a step: 35 gives 40 and 40 gives 50. From 100 the sum is 110, which
    // the limit brings back to 100.
    next.*(g->level) = std::min(100, (next.*(g->level) / step + 1) * step);
    next.*(g->muted) = false;
    change(next);
}

void volume_controls::mute(const std::string& group) {
    const volume_group* g = group_named(group);
    if (g == nullptr) return;
    volume_settings next = g_.os.settings_store.volume();
    // Only the flag flips; the level is left alone, which is how unmuting finds it again.
    next.*(g->muted) = !(next.*(g->muted));
    change(next);
}

// The comparison covers the mute flags as well, so pressing quieter at level 0 while muted still
// goes through and unmutes. The audio is set before the save, so a failed save does not hold the
// change back.
void volume_controls::change(const volume_settings& next) {
    if (next == g_.os.settings_store.volume()) return;  // at an end already: nothing to write
    g_.os.audio.set_volume(next);
    if (const platform::result saved = g_.os.settings_store.save_volume(next); !saved) {
        g_.os.log.warning("The volume could not be saved: " + saved.error);
        toast(g_, "The volume could not be saved for next time: " + saved.error);
    }
    // Must follow the save, because show() reads the store and not next.
    show();
}

void volume_controls::show() {
    const volume_settings& now = g_.os.settings_store.volume();
    for (const volume_group& g : groups) {
        const bool muted = now.*(g.muted);
        if (engine::widget* label = screen_.need(std::string(g.level_label)))
            label->set_text(std::string(g.title) + ": " + (muted ? "muted" : std::to_string(now.*(g.level)) + "%"));
        if (engine::widget* button = screen_.need(std::string(g.mute_button)))
            button->set_text(muted ? "Unmute" : "Mute");
    }
}

}  // namespace durnhollow
