#include "economy/technology_locks.h"

#include <string>

#include "economy/researchtable.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

static_assert(research_table.size() == technologies.size());

// What a technology still lacks, or empty when it can be started.
std::string missing(const statestore& s, const research_technology& t) {
    if (research_is_formation(t.keys.done)) {
        for (std::string_view other : {"form1", "form2", "form3"}) {
            if (s.getInt(other) == 1) return "Closed: " + std::string(research_name(other)) + " was chosen";
        }
    }
    std::string list;
    for (const research_need& need : t.needs) {
        if (need.key.empty() || research_need_met(s, need)) continue;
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
        texts_[i] = screen.need(key + "locked");
        seals_[i] = screen.need(key + "done");
    }
}

void technology_locks::update(float /*seconds*/) {
    const statestore& s = g_.store;
    for (std::size_t i = 0; i < research_table.size(); ++i) {
        const research_technology& t = research_table[i];
        // A run started or finished is past its conditions.
        const bool done = s.getInt(t.keys.done) == 1;
        const bool settled = done || s.getInt(t.keys.started) == 1;
        const std::string why = settled ? std::string() : missing(s, t);
        if (covers_[i] != nullptr) covers_[i]->set_active(!why.empty());
        if (texts_[i] != nullptr && !why.empty()) texts_[i]->set_text(why);
        if (seals_[i] != nullptr) seals_[i]->set_active(done);
    }
}

}  // namespace durnhollow
