#pragma once
#include <array>

#include "army/expeditionreturns.h"
#include "army/policereturns.h"
#include "army/trainingcompletions.h"
#include "clock/day.h"
#include "core/tickpass.h"
#include "defence/titanwave.h"
#include "defence/troopmovements.h"
#include "economy/buildingupgrades.h"
#include "economy/production.h"
#include "economy/researchcompletions.h"
#include "economy/stability.h"
#include "politics/decreeeffects.h"
#include "politics/decreereturns.h"
#include "politics/defaultideology.h"
#include "politics/wallreclaimreturns.h"

namespace durnhollow {

void refresh_counters(game& g, const tick_pass& pass);
void stamp_last_minute(game& g, const tick_pass& pass);

// The full pass, in its order: each module completes what its handlers
// started. A new timed system is a step in its module and one line here.
inline constexpr auto full_pass_steps = std::to_array<pass_step>({
    building_upgrades,      // upgrades finish
    decree_returns,         // decrees 1 and 3 give stability back
    decree_effects_ending,  // decree boosts run out
    training_completions,   // training batches join
    expedition_returns,     // expeditions come home
    research_completions,   // research finishes
    police_returns,         // police come off duty
    default_ideology,       // no choice in ten minutes: democracy
    wall_reclaim_returns,   // reclaim parties come back
    stability,              // stability with the police
    production,             // food, wood, steel; the age bonus
    daily_bonuses_and_day,  // a new day's bonuses, the day counter
    troopmovements,         // guards reach their walls
    titanwave,              // the wave comes, fights, falls or wins
    refresh_counters,       // the resource bar shows the pass
    stamp_last_minute,      // the pass is done up to E
});

}  // namespace durnhollow
