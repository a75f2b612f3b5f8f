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

// One kind of troop: what its button sends, what a batch costs (in the order
// the costs are checked and paid) and its keys.
struct training_kind {
    std::string_view action;
    std::array<training_cost, 4> costs;  // amount 0: not paid
    store_key training;
    store_key trainingtime;
    std::string_view trained;  // the notification's text
};

inline constexpr std::array<training_kind, 3> training_kinds = {{
    {"militarypolice",
     {{{"food", 4000}, {"wood", 0}, {"steel", 0}, {"manpower", 1000}}},
     "militarypolicetraining",
     "militarypolicetrainingtime",
     "Military Police trained"},
    {"scoutinglegion",
     {{{"food", 8000}, {"wood", 0}, {"steel", 6000}, {"manpower", 1000}}},
     "scoutinglegiontraining",
     "scoutinglegiontrainingtime",
     "Scouting Legion trained"},
    {"stationaryguard",
     {{{"food", 5000}, {"wood", 4000}, {"steel", 4000}, {"manpower", 1000}}},
     "stationaryguardtraining",
     "stationaryguardtrainingtime",
     "Stationary Guard trained"},
}};

// Minutes a run takes, and with the training devices researched.
inline constexpr std::int32_t training_run = 240;
inline constexpr std::int32_t training_run_with_devices = 180;

inline const training_kind* find_training_kind(std::string_view action) {
    for (const training_kind& k : training_kinds) {
        if (k.action == action) return &k;
    }
    return nullptr;
}

}  // namespace durnhollow
