#pragma once
#include <string>

#include "engine/component.h"
#include "platform/advert_listener.h"
#include "state/game.h"

namespace durnhollow {

// The advertising service's listener: kept across screens, so that an advert
// watched to its end pays even when the screen that showed it is gone. Its
// frame step lets the service deliver what it has to say.
//
// Names the game has always used: the four callbacks' effects and texts.
class adslistener final : public engine::component, public platform::advert_listener {
public:
    explicit adslistener(game& g) : g_(g) {}
    ~adslistener() override;
    adslistener(const adslistener&) = delete;
    adslistener& operator=(const adslistener&) = delete;

    void update(float seconds) override;

    void on_ready(const std::string& placement) override;
    void on_error(const std::string& message) override;
    void on_started(const std::string& placement) override;
    void on_finished(const std::string& placement, platform::advert_result result) override;

private:
    game& g_;
};

}  // namespace durnhollow
