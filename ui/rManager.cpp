#include "ui/rManager.h"

#include <array>

#include "engine/handler_actions.h"
#include "feedback/Toast.h"
#include "state/statestore.h"
#include "ui/shopcatalogue.h"

namespace durnhollow {

namespace {

constexpr std::array<engine::handler_action<rManager>, 3> actions = {{
    {"review", &rManager::review},
    {"localpurchase", &rManager::localpurchase},
    {"RequestReviews", &rManager::start_review_prompt},
}};

// The store's asynchronous calls are looked at once a frame or so.
constexpr double review_poll_seconds = 1.0 / 60.0;

}  // namespace

rManager::rManager(game& g, engine::screen& screen) : g_(g), screen_(screen) {
    engine::register_actions<rManager>(screen, "rManager", *this, actions);
}

void rManager::review(const std::string& /*text*/) {
    statestore& s = g_.store;
    // Paid on the tap, whether or not a review is written.
    if (s.getInt("reviewed") == 0) {
        s.addInt("food", 2000);
        s.addInt("wood", 2000);
        s.addInt("steel", 2000);
    }
    s.setInt("reviewed", 1);
    // The reward stands either way; whoever runs the game learns why nothing opened.
    const std::string& page = g_.os.settings.store_page_link;
    if (const platform::result opened = g_.os.browser.open_link(page); !opened) {
        g_.os.log.warning("The link " + page + " could not be opened: " + opened.error);
    }
}

void rManager::localpurchase(const std::string& text) {
    statestore& s = g_.store;
    for (const shop_item& item : shop_catalogue) {
        if (text != item.item) continue;
        const std::int32_t prism = s.getInt("prism", 0);
        if (prism < item.price) return;
        // The skin is owned once: buying it again would only take the prisms.
        if (item.owned_once && s.getInt(item.key) == 1) return;
        s.setInt("prism", prism - item.price);
        if (item.owned_once) {
            s.setInt(item.key, item.amount);
        } else {
            s.addInt(item.key, item.amount);
        }
        toast(g_, "purchase successful");
        return;
    }
}

void rManager::start_review_prompt(const std::string& /*text*/) {
    screen_.start(RequestReviews());
}

engine::sequence rManager::RequestReviews() {
    _reviewManager = &g_.os.review;
    const auto requested = _reviewManager->request_review_flow();
    while (!requested->done) co_await engine::wait_seconds{review_poll_seconds};
    if (!requested->outcome) co_return;
    _playReviewInfo = requested->flow;
    const auto launched = _reviewManager->launch_review_flow(*_playReviewInfo);
    while (!launched->done) co_await engine::wait_seconds{review_poll_seconds};
    // What the prompt ended with is the store's business.
    _playReviewInfo.reset();
}

}  // namespace durnhollow
