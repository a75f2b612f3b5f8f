#include "clock/tick.h"

#include <array>
#include <string>

#include "defence/titanwave.h"
#include "defence/troopmovements.h"
#include "state/saturating.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

bool due(std::int32_t E, std::int32_t minute) { return E >= minute; }

std::int64_t ring_multiplier(const std::string& wall) {
    if (wall == "middle") return 60;
    if (wall == "inner") return 20;
    return 100;
}

struct expedition_keys {
    const char* out;
    const char* back;
    const char* gunpowder;
    const char* prisms;
    const char* survivers;
};

constexpr std::array<expedition_keys, 3> expeditions = {{
    {"expedition1", "expedition1return", "expedition1gunpowder", "expedition1prisms", "expedition1survivers"},
    {"expedition2", "expedition2return", "expedition2gunpowder", "expedition2prisms", "expedition2survivers"},
    {"expedition3", "expedition3return", "expedition3gunpowder", "expedition3prisms", "expedition3survivers"},
}};

struct technology_keys {
    const char* done;
    const char* started;
    const char* minute;
};

#define DURNHOLLOW_TECH(T) {#T, #T "research", #T "researchtime"}
constexpr std::array<technology_keys, 25> technologies = {{
    DURNHOLLOW_TECH(gascylinders),    DURNHOLLOW_TECH(ultrahardsteel),   DURNHOLLOW_TECH(supportequipment),
    DURNHOLLOW_TECH(vme),             DURNHOLLOW_TECH(gunpowderresearched), DURNHOLLOW_TECH(cavalry),
    DURNHOLLOW_TECH(flaregun),        DURNHOLLOW_TECH(firearms),         DURNHOLLOW_TECH(wallhardening),
    DURNHOLLOW_TECH(wallmountedartillery), DURNHOLLOW_TECH(scoutingtowers), DURNHOLLOW_TECH(capturesquads),
    DURNHOLLOW_TECH(portablemedkits), DURNHOLLOW_TECH(executionerfromhell), DURNHOLLOW_TECH(gascylinders2),
    DURNHOLLOW_TECH(handle),          DURNHOLLOW_TECH(deathsquads),      DURNHOLLOW_TECH(detectionsquads),
    DURNHOLLOW_TECH(fieldengineers),  DURNHOLLOW_TECH(raincoat),         DURNHOLLOW_TECH(form1),
    DURNHOLLOW_TECH(form2),           DURNHOLLOW_TECH(form3),            DURNHOLLOW_TECH(recruitmentcamp),
    DURNHOLLOW_TECH(trainingdevices),
}};
#undef DURNHOLLOW_TECH

}  // namespace

void tick::body() {
    statestore& s = g_.store;
    view_.show_date(s.getInt("epochminutes"));
    if (s.getInt("lastepochminutes") == 0) {
        // The clock starts on the first pass that finds a fetched minute.
        const std::int32_t now = s.getInt("epochminutes");
        s.setInt("startepoch", now);
        s.setInt("lastepochminutes", now);
        return;
    }
    const std::int32_t E = s.getInt("epochminutes");
    const std::int32_t L = s.getInt("lastepochminutes");
    if (L == E) {
        view_.refresh_counters();
        view_.refresh_stability();
        g_.os.log.info("no time has passed");
        return;
    }
    if (L > E) {
        g_.os.log.info("something weird is going on");
        return;
    }
    full_pass({E, L, static_cast<std::int64_t>(E) - L});
}

void tick::full_pass(const tick_pass& pass) {
    const std::int32_t E = pass.E;
    building_upgrades(E);
    decree_returns(E);
    decree_effects_ending(E);
    training(E);
    expedition_returns(E);
    research(E);
    police_duty(E);
    default_ideology(E);
    wall_reclaim(E);
    const std::int32_t S = stability();
    production(pass, S);
    daily_bonuses_and_day(E);
    troopmovements(g_, pass);
    titanwave(g_, pass);
    view_.refresh_counters();
    g_.store.setInt("lastepochminutes", g_.store.getInt("epochminutes"));
}

void tick::building_upgrades(std::int32_t E) {
    statestore& s = g_.store;
    static constexpr std::array<std::array<const char*, 3>, 3> upgrades = {{
        {"farmsinupgrade", "farmsinupgradetime", "foodfarms"},
        {"campsinupgrade", "campsinupgradetime", "timbercamps"},
        {"foundriesinupgrade", "foundriesinupgradetime", "steelfoundries"},
    }};
    for (const auto& [flag, minute, level] : upgrades) {
        if (s.getInt(flag) == 1 && due(E, s.getInt(minute))) {
            s.addInt(level, 1);
            s.setInt(flag, 0);
        }
    }
}

void tick::decree_returns(std::int32_t E) {
    statestore& s = g_.store;
    const auto stability_back = [&](std::int64_t amount) {
        s.addInt("stability", amount);
        if (s.getInt("stability") > 100) s.setInt("stability", 100);
    };
    if (s.getInt("decision1check") == 1 && due(E, s.getInt("decision1checktime"))) {
        s.setInt("decision1check", 0);
        stability_back(20);
    }
    if (s.getInt("decision3check") == 1 && due(E, s.getInt("decision3checktime"))) {
        s.setInt("decision3check", 0);
        stability_back(50);
        s.addInt("foodfarms", 1);
        s.addInt("timbercamps", 1);
        s.addInt("steelfoundries", 1);
    }
}

void tick::decree_effects_ending(std::int32_t E) {
    statestore& s = g_.store;
    if (s.getInt("capitalism") == 1 && due(E, s.getInt("capitalismendtime"))) {
        s.setInt("capitalism", 0);
        s.setInt("capitalismboost", 0);
    }
    if (s.getInt("honorablespirit") == 1 && due(E, s.getInt("honorablespiritendtime"))) {
        s.setInt("honorablespirit", 0);
        s.setInt("honorablespiritboost", 0);
    }
}

void tick::training(std::int32_t E) {
    statestore& s = g_.store;
    static constexpr std::array<std::array<const char*, 3>, 3> batches = {{
        {"militarypolicetraining", "militarypolicetrainingtime", "militarypolice"},
        {"scoutinglegiontraining", "scoutinglegiontrainingtime", "scoutinglegion"},
        {"stationaryguardtraining", "stationaryguardtrainingtime", "stationaryguard"},
    }};
    for (const auto& [flag, minute, troop] : batches) {
        if (s.getInt(flag) == 1 && due(E, s.getInt(minute))) {
            s.addInt(troop, 1000);
            s.setInt(flag, 0);
        }
    }
}

void tick::expedition_returns(std::int32_t E) {
    statestore& s = g_.store;
    for (const auto& slot : expeditions) {
        if (s.getInt(slot.out) != 1 || !due(E, s.getInt(slot.back))) continue;
        if (s.getInt(slot.gunpowder) == 1) s.setInt("gunpowder", 1);
        if (s.getInt(slot.prisms) == 1) {
            s.setInt(slot.prisms, 0);
            s.addInt("prism", 20);
        }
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
        s.setInt(slot.out, 0);
    }
}

void tick::research(std::int32_t E) {
    statestore& s = g_.store;
    for (const auto& t : technologies) {
        if (s.getInt(t.started) == 1 && due(E, s.getInt(t.minute))) s.setInt(t.done, 1);
    }
}

void tick::police_duty(std::int32_t E) {
    statestore& s = g_.store;
    static constexpr std::array<std::array<const char*, 2>, 4> duties = {{
        {"policenorth", "policenorthreturn"},
        {"policeeast", "policeeastreturn"},
        {"policesouth", "policesouthreturn"},
        {"policewest", "policewestreturn"},
    }};
    for (const auto& [count, minute] : duties) {
        const std::int32_t on_duty = s.getInt(count);
        if (on_duty > 0 && due(E, s.getInt(minute))) {
            s.addInt("militarypolice", on_duty);
            s.setInt(count, 0);
        }
    }
}

void tick::default_ideology(std::int32_t E) {
    statestore& s = g_.store;
    if (s.getInt("ideologychosen") == 0 && static_cast<std::int64_t>(E) - s.getInt("startepoch") > 10) {
        s.setString("ideology", "Democracy");
        s.setInt("ideologychosen", 1);
    }
}

void tick::wall_reclaim(std::int32_t E) {
    statestore& s = g_.store;
    if (s.getInt("reclaiming") != 1 || !due(E, s.getInt("reclaimingtime"))) return;
    s.setInt("reclaiming", 0);
    if (s.getInt("reclaimresult") == 1) {
        s.addInt("scoutinglegion", s.getInt("reclaimreturn"));
        const std::string wall = s.getString("wall");
        const char* retaken = wall == "middle" ? "outer" : wall == "inner" ? "middle" : nullptr;
        if (retaken != nullptr) {
            s.setString("wall", retaken);
            for (const char* key : {"wallnorth", "walleast", "wallsouth", "wallwest"}) s.setInt(key, 30);
        }
    }
    s.setInt("reclaimresult", 0);
}

std::int32_t tick::stability() {
    statestore& s = g_.store;
    std::int64_t extended = static_cast<std::int64_t>(s.getInt("stability")) + (s.getInt("militarypolice") / 3000) * 10LL;
    if (extended > 100) {
        extended = 100;
    } else if (extended <= 9) {
        extended = 10;
    }
    s.setInt("stabilityextended", static_cast<std::int32_t>(extended));
    view_.refresh_stability();
    return s.getInt("stabilityextended");
}

void tick::production(const tick_pass& pass, std::int32_t S) {
    statestore& s = g_.store;
    static constexpr std::array<std::array<const char*, 3>, 3> resources = {{
        {"food", "foodfarms", "foodeffective"},
        {"wood", "timbercamps", "woodeffective"},
        {"steel", "steelfoundries", "steeleffective"},
    }};
    const std::int64_t R = ring_multiplier(s.getString("wall"));
    const bool boosted = s.getInt("capitalismboost") == 1;
    std::array<std::int32_t, 3> increments{};
    for (std::size_t i = 0; i < resources.size(); ++i) {
        const auto& [resource, building, effective] = resources[i];
        // Wide arithmetic: a year away times a high level is far past 32 bits.
        const std::int64_t base = static_cast<std::int64_t>(S) * (static_cast<std::int64_t>(s.getInt(building)) + 9) / 100;
        std::int64_t raw = saturating_multiply(saturating_multiply(base, pass.M), R);
        if (boosted) raw = saturating_multiply(raw, 2);
        const std::int32_t increment = raw >= 100 ? saturate(raw / 100) : 1;
        s.addInt(resource, increment);
        increments[i] = increment;
    }
    if (s.getInt("age", 1) >= 2) {
        for (const auto& r : resources) s.addInt(r[0], 5);
    }
    for (std::size_t i = 0; i < resources.size(); ++i) s.setString(resources[i][2], std::to_string(increments[i]));
}

void tick::daily_bonuses_and_day(std::int32_t E) {
    statestore& s = g_.store;
    const std::int32_t D = s.getInt("day", 1);
    const std::int64_t W = (static_cast<std::int64_t>(E) - s.getInt("startepoch")) / 1440;
    if (s.getInt("age", 1) >= 2 && D >= 2 && W >= D) s.addInt("prism", 10);
    if (s.getInt("recruitmentcamp") == 1 && D >= 2 && W >= D) s.addInt("manpower", 500);
    s.setInt("day", saturate(W + 1));
}

}  // namespace durnhollow
