#pragma once
#include <string>

#include "engine/component.h"
#include "engine/host.h"
#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// The rewarded advert button. The first one started in a run of the app
// initialises the advertising service and leaves a listener behind that
// outlives every screen; later ones only play adverts.
//
// Names the game has always used: AdsManager, isInitialized, PlayRewardedAd,
// the placement "rewardedVideo".
class AdsManager : public engine::component {
public:
    static constexpr const char* placement = "rewardedVideo";
    // The tag the listener is kept under.
    static constexpr const char* listener_tag = "AdsManager";

    AdsManager(game& g, engine::screen& screen);

    void start() override;

    void PlayRewardedAd(const std::string& text = {});

    // Once per run of the app, and a run is one host: the tests start many
    // runs in one process, so this is not a process-wide flag.
    static bool isInitialized(const engine::host& host) { return host.find_kept(listener_tag) != nullptr; }

private:
    game& g_;
};

}  // namespace durnhollow
