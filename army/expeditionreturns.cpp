#include "army/expeditionreturns.h"

#include <array>

#include "state/completion.h"

namespace durnhollow {

namespace {

struct expedition_keys {
    store_key out;
    store_key back;
    store_key gunpowder;
    store_key prisms;
    store_key survivers;
};

constexpr std::array<expedition_keys, 3> slots = {{
    {"expedition1", "expedition1return", "expedition1gunpowder", "expedition1prisms", "expedition1survivers"},
    {"expedition2", "expedition2return", "expedition2gunpowder", "expedition2prisms", "expedition2survivers"},
    {"expedition3", "expedition3return", "expedition3gunpowder", "expedition3prisms", "expedition3survivers"},
}};

}  // namespace

void expedition_returns(game& g, const tick_pass& pass) {
    statestore& s = g.store;
    for (const auto& slot : slots) {
        if (!complete_when_due(s, slot.out, slot.back, pass)) continue;
        pass.report(s.getInt(slot.back), journal_kind::expedition,
                    {{"slot", slot.out.name()},
                     {"survivors", s.getInt(slot.survivers)},
                     {"prisms", s.getInt(slot.prisms) == 1 ? 20 : 0},
                     {"gunpowder", s.getInt(slot.gunpowder)}});
        if (s.getInt(slot.gunpowder) == 1) s.setInt("gunpowder", 1);
        if (s.getInt(slot.prisms) == 1) {
            s.setInt(slot.prisms, 0);
            s.addInt("prism", 20);
        }
        // The finds below belong to no slot: the first expedition home brings them.
        if (s.getInt("scoutcrate") == 2) {
            s.setInt("scoutcrate", 3);
            s.addInt("food", 10000);
        }
        if (s.getInt("scoutoutpost") == 2) {
            s.setInt("scoutoutpost", 3);
            s.addInt("steel", 20000);
        }
        if (s.getInt("foodcrate") == 1) {
            s.setInt("foodcrate", 0);
            s.addInt("food", 5000);
        }
        s.addInt("scoutinglegion", s.getInt(slot.survivers));
    }
}

}  // namespace durnhollow
