/*
 * Shows the statistics and achievements afresh each frame from the store, and pays for
 * achievements newly earned. The store's award flags carry the state between frames and visits;
 * the referral link is written once, at start.
 */
#include "ui/achievementspuppeteer.h"

#include "core/saturating.h"
#include "state/statestore.h"
#include "ui/achievementtable.h"

namespace durnhollow {

namespace {

constexpr const char* completed = "Completed!";

bool earned(const statestore& s, const achievement_rule& rule) {
    const std::int32_t value = s.getInt(rule.stat);
    // With threshold 1 and exactly set, a value of 2 earns nothing; with threshold 14 and exactly
    // unset, 15 still does.
    return rule.exactly ? value == rule.threshold : value >= rule.threshold;
}

}  // namespace

achievementspuppeteer::achievementspuppeteer(game& g, engine::screen& screen)
    : totaltitanskilled(screen.need("totaltitanskilled")),
      daystat(screen.need("daystat")),
      highestage(screen.need("highestage")),
      totalexpeditions(screen.need("totalexpeditions")),
      achievement{screen.need("achievement1"), screen.need("achievement2"), screen.need("achievement3"),
                  screen.need("achievement4")},
      achievementdesc{screen.need("achievement1desc"), screen.need("achievement2desc"), screen.need("achievement3desc"),
                      screen.need("achievement4desc")},
      referral(screen.need("referral")),
      g_(g) {
    // Must be read before the first update, which writes over these labels.
    for (std::size_t i = 0; i < achievementdesc.size(); ++i) {
        if (achievementdesc[i] != nullptr) descriptions_[i] = achievementdesc[i]->text();
    }
}

std::string achievementspuppeteer::referral_link(const game& g) {
    return g.os.settings.store_page_link + "#Brannoch?referral=" + std::to_string(g.store.getInt("referral", 0));
}

void achievementspuppeteer::start() {
    write(referral, referral_link(g_));
}

void achievementspuppeteer::update(float /*seconds*/) {
    statestore& s = g_.store;
    write(totaltitanskilled, std::to_string(s.getInt("totaltitanskilled")));
    write(daystat, std::to_string(s.getInt("day")));
    write(highestage, std::to_string(s.getInt("age", 1)));
    write(totalexpeditions, std::to_string(s.getInt("expedition")));

    // Awarded only here, while the screen is open: a condition that held
    // unseen in a lost game paid nothing.
    for (const achievement_rule& rule : achievement_rules) {
        // The flag is what stops the next frame from paying another 50 prisms, and it holds even
        // if the stat later falls back. Several rules can pay in one frame.
        if (earned(s, rule) && s.getInt(rule.flag) == 0) {
            s.addInt("prism", achievement_prisms);
            s.setInt(rule.flag, 1);
        }
    }
    // Runs after the awards, so an achievement earned in this frame already shows as completed.
    // Only a flag of exactly 1 counts as awarded here, while any value but 0 blocks payment above.
    for (std::size_t i = 0; i < achievement_rules.size(); ++i) {
        const bool awarded = s.getInt(achievement_rules[i].flag) == 1;
        if (achievement[i] != nullptr) achievement[i]->set_interactable(awarded);
        write(achievementdesc[i], awarded ? std::string(completed) : descriptions_[i]);
    }
}

}  // namespace durnhollow
