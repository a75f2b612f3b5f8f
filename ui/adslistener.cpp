#include "ui/adslistener.h"

#include <string>

#include "feedback/Toast.h"
#include "state/statestore.h"
#include "ui/AdsManager.h"
#include "ui/shopcatalogue.h"

namespace durnhollow {

adslistener::~adslistener() {
    // The service outlives this run of the game: it must not call a listener that is gone.
    if (g_.os.adverts.listener() == this) g_.os.adverts.set_listener(nullptr);
}

void adslistener::update(float /*seconds*/) {
    g_.os.adverts.poll(g_.host.now());
}

void adslistener::on_ready(const std::string& /*placement*/) {
    g_.os.log.info("ads are raedy");
}

void adslistener::on_error(const std::string& message) {
    g_.os.log.info("error:" + message);
}

void adslistener::on_started(const std::string& /*placement*/) {
    g_.os.log.info("video started");
}

void adslistener::on_finished(const std::string& placement, platform::advert_result result) {
    // Only an advert watched to its end pays; a skipped or failed one says nothing.
    if (placement != AdsManager::placement || result != platform::advert_result::finished) return;
    g_.store.addInt("prism", advert_reward);
    toast(g_, std::to_string(advert_reward) + " Prisms have been added");
}

}  // namespace durnhollow
