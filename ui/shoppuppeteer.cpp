/*
 * Each update reads the prism count and the skin flag from the store and brings the texts,
 * warnings and skin button in line.
 */
#include "ui/shoppuppeteer.h"

#include "state/statestore.h"

namespace durnhollow {

shoppuppeteer::shoppuppeteer(game& g, engine::screen& screen, std::vector<offer> offers)
    : prismsheld(screen.need("prismsheld")), buyskin(screen.need("buyskin")), g_(g), offers_(std::move(offers)) {
    // Taken before update() can write "Owned" over it.
    if (buyskin != nullptr) skin_offer_ = buyskin->text();
}

void shoppuppeteer::update(float /*seconds*/) {
    const statestore& s = g_.store;
    const std::int32_t held = s.getInt("prism", 0);
    held_.show([](std::int32_t prisms) { return std::to_string(prisms); }, held);
    // Strictly less: 100 prisms pay a price of 100, 99 warn.
    for (const offer& o : offers_) warn(o.button, held < o.item->price);
    const bool owned = s.getInt("christmasmap2020") == 1;
    if (buyskin == nullptr) return;
    buyskin->set_interactable(!owned);
    buyskin->set_text(owned ? std::string("Owned") : skin_offer_);
}

}  // namespace durnhollow
