#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// The panel "While you were away": the last pass that covered a time away,
// its events with their time of day and how long ago, and its totals. It
// opens by itself on a screen with the clock once a report waits (never
// while the tutorial runs: its first steps keep the screen), and on demand
// from the journal; it closes with its button or Escape. It waits under the
// screen's loading cover while the clock is out of reach.
//
// Widgets: awaypanel (the group), awaytitle, awaytime, awaytotals, awayclose.
class awaypuppeteer : public engine::component {
public:
    using lines_sink = std::function<void(std::vector<std::string>)>;
    struct options {
        bool opens_by_itself = true;
        // Told when the panel opens or closes (the journal hides its list).
        std::function<void(bool open)> on_open = nullptr;
    };

    awaypuppeteer(game& g, engine::screen& screen, lines_sink lines, options opts);

    void update(float seconds) override;

    // Actions "awaypuppeteer.open" and "awaypuppeteer.close"; while the
    // panel is open, Escape presses its close button (the close role).
    void open(const std::string& argument = {});
    void close(const std::string& argument = {});
    bool is_open() const;

private:
    void fill();

    game& g_;
    engine::widget* panel_;
    engine::widget* title_;
    engine::widget* time_;
    engine::widget* totals_;
    engine::widget* close_;
    engine::widget* cover_;  // the screen's loading cover, where it has one
    lines_sink lines_;
    options options_;
    std::uint64_t shown_ = 0;  // the away report shown, by its count
};

}  // namespace durnhollow
