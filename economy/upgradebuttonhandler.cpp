/*
 * Carries a press of an upgrade button from its argument to a paid and running upgrade. The
 * constructor binds the button's action to press, which calls upgradebuilding. All the checks
 * there come before the first write, so a refusal leaves the store as it was.
 */
#include "economy/upgradebuttonhandler.h"

#include <array>

#include "core/saturating.h"
#include "economy/upgradetable.h"
#include "engine/handler_actions.h"
#include "feedback/localnotification.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

constexpr std::array<engine::handler_action<upgradebuttonhandler>, 1> actions = {{
    {"upgradebuilding", &upgradebuttonhandler::press},
}};

}  // namespace

upgradebuttonhandler::upgradebuttonhandler(game& g, engine::screen& screen)
    : audio(g.os.audio, "upgradebutton"), g_(g) {
    engine::register_actions<upgradebuttonhandler>(screen, "upgradebuttonhandler", *this, actions);
}

void upgradebuttonhandler::press(const std::string& text) {
    // Goes first, so that a refuse() made inside it comes before play().
    upgradebuilding(text);
    audio.play();
}

void upgradebuttonhandler::upgradebuilding(const std::string& text) {
    const upgrade_building* b = find_upgrade_building(text);
    if (b == nullptr) return;
    statestore& s = g_.store;
    // A building a decree has raised past the last level has nowhere to go.
    const auto next = upgrade_index(s.getInt(b->level));
    if (!next) return audio.refuse();
    // At level 1 the index is 2: 2000 of each of the two resources, and a wait of 180 minutes.
    const std::int32_t cost = upgrade_costs[*next];
    const std::int32_t wait = upgrade_waits[*next];

    const std::int32_t first_held = s.getInt(b->paid_first);
    if (first_held < cost) return audio.refuse();
    const std::int32_t second_held = s.getInt(b->paid_second);
    if (second_held < cost) return audio.refuse();
    const std::int32_t flag = s.getInt(b->inupgrade);
    if (flag != 0) return audio.refuse();
    if (b->action == "foundries") g_.os.log.info("CAN UPGRADE FOUNDS" + std::to_string(flag));

    s.setInt(b->paid_first, first_held - cost);
    s.setInt(b->paid_second, second_held - cost);
    s.setInt(b->inupgrade, 1);
    // Holds the minute the upgrade ends, not its length: started at minute 1000 with a wait of
    // 180, it is 1180.
    s.setInt(b->inupgradetime, saturating_add(s.getInt("epochminutes"), wait));
    sendnotification(g_, std::string(b->finished), "Buildings have been upgraded", wait);
}

}  // namespace durnhollow
