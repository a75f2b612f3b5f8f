#pragma once
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/screen.h"
#include "engine/sequence.h"
#include "platform/review.h"
#include "state/game.h"

namespace durnhollow {

// The review button, the store's review prompt and the prism shop's purchases.
//
// Names the game has always used: rManager, review, RequestReviews, localpurchase,
// _reviewManager, _playReviewInfo.
class rManager : public engine::component {
public:
    rManager(game& g, engine::screen& screen);

    // Pays the review reward once a game, then opens the store page.
    void review(const std::string& text = {});
    // Buys one item of the shop's catalogue by its name.
    void localpurchase(const std::string& text);
    // The store's review prompt: request a flow, then launch it. No button
    // starts it; the action "RequestReviews" is there for scripts.
    engine::sequence RequestReviews();
    // Starts RequestReviews on this screen.
    void start_review_prompt(const std::string& text = {});

    platform::review* _reviewManager = nullptr;
    std::optional<platform::review_flow> _playReviewInfo;

private:
    game& g_;
    engine::screen& screen_;
};

}  // namespace durnhollow
