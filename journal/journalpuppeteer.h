#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// The journal screen's view: the whole journal by day, newest first, each
// event with its time of day and how long ago. Opening it reads every news
// the Journal button counted. Its way back goes to the map.
//
// Widgets: journaltitle, journallastaway (the last away report's button).
class journalpuppeteer : public engine::component {
public:
    using lines_sink = std::function<void(std::vector<std::string>)>;

    journalpuppeteer(game& g, engine::screen& screen, lines_sink lines);

    void start() override;

    // Action "journalpuppeteer.back".
    void back(const std::string& argument);

    // The journal's lines as the screen lists them: a day's heading, then
    // its events, newest first.
    static std::vector<std::string> journal_lines(const game& g);

private:
    game& g_;
    engine::widget* title_;
    engine::widget* lastaway_;
    lines_sink lines_;
};

}  // namespace durnhollow
