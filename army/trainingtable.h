#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "state/storekey.h"

namespace durnhollow {

// One resource an order pays, and how much of it.
struct training_cost {
    store_key resource;
    std::int32_t amount;
};

// One kind of troop: what its button sends, the troops a run brings, what a
// batch costs (in the order the costs are checked and paid) and its keys.
struct training_kind {
    std::string_view action;
    store_key troop;  // the troops at home, whom a finished run joins
    std::int32_t batch;
    std::array<training_cost, 4> costs;  // amount 0: not paid
    store_key training;                  // 1 while a run is under way
    store_key trainingtime;              // the minute the run finishes
    std::string_view trained;            // the notification's text
};

inline constexpr std::int32_t training_batch = 1000;

inline constexpr std::array<training_kind, 3> training_kinds = {{
    {"militarypolice",
     "militarypolice",
     training_batch,
     {{{"food", 4000}, {"wood", 0}, {"steel", 0}, {"manpower", 1000}}},
     "militarypolicetraining",
     "militarypolicetrainingtime",
     "Military Police trained"},
    {"scoutinglegion",
     "scoutinglegion",
     training_batch,
     {{{"food", 8000}, {"wood", 0}, {"steel", 6000}, {"manpower", 1000}}},
     "scoutinglegiontraining",
     "scoutinglegiontrainingtime",
     "Scouting Legion trained"},
    {"stationaryguard",
     "stationaryguard",
     training_batch,
     {{{"food", 5000}, {"wood", 4000}, {"steel", 4000}, {"manpower", 1000}}},
     "stationaryguardtraining",
     "stationaryguardtrainingtime",
     "Stationary Guard trained"},
}};

// Minutes a run takes, and with the training devices researched.
inline constexpr std::int32_t training_run = 240;
inline constexpr std::int32_t training_run_with_devices = 180;
// The minutes of a run ordered now, with or without the training devices.
constexpr std::int32_t training_run_minutes(bool devices) {
    return devices ? training_run_with_devices : training_run;
}

inline const training_kind* find_training_kind(std::string_view action) {
    for (const training_kind& k : training_kinds) {
        if (k.action == action) return &k;
    }
    return nullptr;
}

}  // namespace durnhollow
