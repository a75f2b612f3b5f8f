#pragma once
#include <string>

#include "engine/component.h"
#include "engine/screen.h"
#include "feedback/notificationrules.h"
#include "state/game.h"

namespace durnhollow {

// The notifications screen's buttons: a switch per kind (the argument is the
// kind's name, "waves"...) and the quiet hours' two ends, moved in steps of
// half an hour (the argument is "from" or "to"). A change counts at once and
// is saved for the next start; a failed save is a toast, and the change
// holds all the same.
class notificationcontrols : public engine::component {
public:
    static constexpr std::int32_t step_minutes = 30;

    notificationcontrols(game& g, engine::screen& screen);

    void start() override;

    void toggle(const std::string& kind);
    void earlier(const std::string& end);
    void later(const std::string& end);

    // The widgets' names: a kind's switch and its label, an end's time.
    static std::string switch_name(notification_kind kind);
    static std::string label_name(notification_kind kind);
    static std::string time_name(std::string_view end);

private:
    void move(const std::string& end, std::int32_t minutes);
    void change(const notification_rules& next);
    void show();

    game& g_;
    engine::screen& screen_;
};

// The name of a kind as its switch's action and the settings file say it ("waves").
std::string_view notification_kind_name(notification_kind kind);

}  // namespace durnhollow
