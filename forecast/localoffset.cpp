/*
 * Gives the local offset either straight from a clock or from a value kept in the host under one
 * tag, which screens share and which is read again when the game hour changes.
 */
#include "forecast/localoffset.h"

#include <memory>
#include <optional>

#include "platform/utc_offset.h"
#include "state/statestore.h"

namespace durnhollow {

std::int64_t local_offset_minutes(const platform::device_clock& clock) {
    return platform::utc_offset_minutes(clock);
}

namespace {

constexpr const char* kept_tag = "localoffset";

struct kept_offset final : engine::component {
    std::optional<std::int32_t> hour;
    std::int64_t minutes = 0;
};

}  // namespace

std::int64_t local_offset_minutes(game& g) {
    auto* kept = dynamic_cast<kept_offset*>(g.host.find_kept(kept_tag));
    if (kept == nullptr) kept = &dynamic_cast<kept_offset&>(g.host.keep(kept_tag, std::make_unique<kept_offset>()));
    const std::int32_t hour = g.store.getInt("epochminutes") / 60;
    // A new record has no hour, so it reads at once; minutes 119 and 120 are hours 1 and 2, so the
    // second reads again.
    if (kept->hour != hour) {
        kept->hour = hour;
        kept->minutes = local_offset_minutes(g.os.clock);
    }
    return kept->minutes;
}

}  // namespace durnhollow
