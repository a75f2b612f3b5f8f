#include "ui/shoppuppeteer.h"

#include "state/statestore.h"

namespace durnhollow {

shoppuppeteer::shoppuppeteer(game& g, engine::screen& screen)
    : prismsheld(screen.need("prismsheld")), buyskin(screen.need("buyskin")), g_(g) {
    if (buyskin != nullptr) skin_offer_ = buyskin->text();
}

void shoppuppeteer::update(float /*seconds*/) {
    const statestore& s = g_.store;
    if (prismsheld != nullptr) prismsheld->set_text(std::to_string(s.getInt("prism", 0)));
    const bool owned = s.getInt("christmasmap2020") == 1;
    if (buyskin == nullptr) return;
    buyskin->set_interactable(!owned);
    buyskin->set_text(owned ? std::string("Owned") : skin_offer_);
}

}  // namespace durnhollow
