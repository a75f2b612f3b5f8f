#include "defence/gameovertold.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/component.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

// Kept across screens: the run whose fall was told, known by its first
// minute (a new run starts its clock anew after the wipe).
struct gameover_told : engine::component {
    std::optional<std::int32_t> run;
};

const std::string told_tag = "gameovertold";

}  // namespace

bool first_fall_of_run(game& g) {
    auto* told = dynamic_cast<gameover_told*>(g.host.find_kept(told_tag));
    if (told == nullptr) told = &g.host.keep(told_tag, std::make_unique<gameover_told>());
    const std::int32_t run = g.store.getInt("startepoch");
    if (told->run == run) return false;
    told->run = run;
    return true;
}

}  // namespace durnhollow
