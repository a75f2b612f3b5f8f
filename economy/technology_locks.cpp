/*
 * Works out each frame whether a technology's card is locked, why, and whether it is done.
 * update() condenses the store's values into a lack, switches the cover and seal, and hands the
 * lack to the card's text, which lock_words() puts into words. The widgets, the research table and
 * its store keys all share one index, so their order must agree.
 */
#include "economy/technology_locks.h"

#include <string>

#include "economy/researchkeys.h"
#include "economy/researchtable.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

// The widget arrays are sized by technologies but indexed by research_table, so a longer table
// would run past their end.
static_assert(research_table.size() == technologies.size());

constexpr std::array<std::string_view, 3> formations = {"form1", "form2", "form3"};
// Must keep the order of formations: closed_by is found as an index here and used as one there.
constexpr std::array<store_key, 3> formation_keys = {"form1", "form2", "form3"};

// The words for what a technology lacks, or empty when it can be started.
std::string lock_words(const research_technology& t, const technology_locks::lack& l) {
    if (l.closed_by >= 0) {
        return "Closed: " + std::string(research_name(formations[static_cast<std::size_t>(l.closed_by)])) +
               " was chosen";
    }
    std::string list;
    for (std::size_t n = 0; n < t.needs.size(); ++n) {
        if ((l.unmet & (1U << n)) == 0) continue;
        const research_need& need = t.needs[n];
        if (!list.empty()) list += ", ";
        list += need.shown.empty() ? std::string(research_name(need.key)) : std::string(need.shown);
    }
    return list.empty() ? list : "Locked: needs " + list;
}

}  // namespace

technology_locks::technology_locks(game& g, engine::screen& screen) : g_(g) {
    for (std::size_t i = 0; i < research_table.size(); ++i) {
        const std::string key(research_table[i].keys.done);
        covers_[i] = screen.need(key + "lock");
        texts_[i] = engine::shown_text<lack>(screen.need(key + "locked"));
        seals_[i] = screen.need(key + "done");
    }
}

void technology_locks::update(float /*seconds*/) {
    const statestore& s = g_.store;
    // The formation taken, read once a frame by the first card that asks.
    int taken = -2;
    // -2 means not read yet, -1 that none is done; a formation merely started closes no other.
    const auto formation_taken = [&] {
        if (taken == -2) {
            taken = -1;
            for (std::size_t f = 0; f < formation_keys.size() && taken < 0; ++f) {
                if (s.getInt(formation_keys[f]) == 1) taken = static_cast<int>(f);
            }
        }
        return taken;
    };
    for (std::size_t i = 0; i < research_table.size(); ++i) {
        const research_technology& t = research_table[i];
        const research_store_keys& keys = research_keys()[i];
        // A run started or finished is past its conditions.
        const bool done = s.getInt(keys.done) == 1;
        // The formation taken is itself settled, so it never shows as closed by its own choice.
        const bool settled = done || s.getInt(keys.started) == 1;
        lack l;
        if (!settled) {
            if (research_is_formation(t.keys.done)) l.closed_by = formation_taken();
            for (std::size_t n = 0; l.closed_by < 0 && n < t.needs.size(); ++n) {
                const research_need& need = t.needs[n];
                // With only gascylinders done, vme gets bits 1 and 2, so unmet is 6 and the text
                // reads "Locked: needs Ultrahard Steel, Support Equipment".
                if (!need.key.empty() && !research_need_met_by(s.getInt(keys.needs[n]), need)) l.unmet |= 1U << n;
            }
        }
        const bool locked = l.closed_by >= 0 || l.unmet != 0;
        if (covers_[i] != nullptr) covers_[i]->set_active(locked);
        if (locked) texts_[i].show([&t](const lack& what) { return lock_words(t, what); }, l);
        if (seals_[i] != nullptr) seals_[i]->set_active(done);
    }
}

}  // namespace durnhollow
