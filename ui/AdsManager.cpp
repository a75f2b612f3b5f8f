/*
 * Wires the rewarded advert button to the advert service: a press shows the advert when one is
 * ready, else a toast asks the player to wait. The prisms are paid later, by the listener that
 * start() registers.
 */
#include "ui/AdsManager.h"

#include <array>
#include <memory>

#include "engine/handler_actions.h"
#include "feedback/Toast.h"
#include "ui/adslistener.h"

namespace durnhollow {

namespace {

constexpr std::array<engine::handler_action<AdsManager>, 1> actions = {{
    {"PlayRewardedAd", &AdsManager::PlayRewardedAd},
}};

}  // namespace

AdsManager::AdsManager(game& g, engine::screen& screen) : g_(g) {
    engine::register_actions<AdsManager>(screen, "AdsManager", *this, actions);
}

void AdsManager::start() {
    if (isInitialized(g_.host)) return;
    // The host owns the listener; keeping it under listener_tag is also what makes isInitialized
    // true for later starts.
    auto& listener = static_cast<adslistener&>(g_.host.keep(listener_tag, std::make_unique<adslistener>(g_)));
    g_.os.adverts.initialize(g_.os.settings.advert_game_id);
    g_.os.adverts.set_listener(&listener);
}

void AdsManager::PlayRewardedAd(const std::string& /*text*/) {
    if (g_.os.adverts.is_ready(placement)) {
        g_.os.adverts.show(placement);
    } else {
        toast(g_, "Ads are loading, try again in a second");
    }
}

}  // namespace durnhollow
