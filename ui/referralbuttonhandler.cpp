/*
 * Copies the referral link to the clipboard and tells the player with a toast how it went.
 */
#include "ui/referralbuttonhandler.h"

#include <array>

#include "engine/handler_actions.h"
#include "feedback/Toast.h"
#include "ui/achievementspuppeteer.h"

namespace durnhollow {

namespace {

constexpr std::array<engine::handler_action<referralbuttonhandler>, 1> actions = {{
    {"copylink", &referralbuttonhandler::copylink},
}};

// Long enough to read a failure's advice.
constexpr float failure_seconds = 3.0f;

}  // namespace

referralbuttonhandler::referralbuttonhandler(game& g, engine::screen& screen) : g_(g), screen_(screen) {
    engine::register_actions<referralbuttonhandler>(screen, "referralbuttonhandler", *this, actions);
}

void referralbuttonhandler::copylink(const std::string& /*text*/) {
    const engine::widget* field = screen_.find("referral");
    // On a screen without the field, the link is asked of achievementspuppeteer instead.
    const std::string link = field != nullptr ? field->text() : achievementspuppeteer::referral_link(g_);
    if (auto copied = g_.os.clipboard.copy_text(link); !copied) {
        g_.os.log.info("The referral link could not be copied: " + copied.error);
        // The player sees the same reason that was logged, for 3 seconds; the return keeps the
        // success toast from following it.
        toast(g_, copied.error, failure_seconds);
        return;
    }
    toast(g_, "Link copied");
}

}  // namespace durnhollow
