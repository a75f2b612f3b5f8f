/*
 * Settles an expedition completely at the moment it leaves. depart_expedition first checks the
 * order, the return minute and a free slot, and only then writes to the store. decide picks the
 * outcome from random draws, the distance and the stored locations; set_outcome_keys records the
 * find, and expedition_report words the report. The scouts are taken from home here, while
 * survivors and goods wait under the slot's keys and the shared find keys until expedition_returns
 * hands them out.
 */
#include "army/expeditiondeparture.h"

#include <array>

#include "feedback/Toast.h"
#include "feedback/localnotification.h"
#include "state/ownkeys.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

struct slot_keys {
    store_key out;
    store_key back;
    store_key survivers;
    store_key gunpowder;
    store_key prisms;
    // The lowest third draw that finds prisms, so a lower value makes them likelier: a draw of 82
    // succeeds in slots 2 and 3 but not in slot 1.
    std::int32_t prisms_threshold;
};

constexpr std::array<slot_keys, 3> slots = {{
    {"expedition1", "expedition1return", "expedition1survivers", "expedition1gunpowder", "expedition1prisms", 85},
    {"expedition2", "expedition2return", "expedition2survivers", "expedition2gunpowder", "expedition2prisms", 80},
    {"expedition3", "expedition3return", "expedition3survivers", "expedition3gunpowder", "expedition3prisms", 80},
}};

// The report box is picked by the ordinal, not by the slot; the box keeps the
// return minute of the expedition that wrote it (our own entry), for the
// panel to show the report only once that expedition is back.
struct report_box {
    store_key report;
    std::string_view writer_back;
};
// Indexed by ordinal % 3, which is why the third box stands first: ordinal 7 gives 1 and
// expedition1report, ordinal 9 gives 0 and expedition3report. Ordinals three apart share a box,
// and the later one replaces the earlier report.
constexpr std::array<report_box, 3> report_boxes = {{
    {"expedition3report", own_keys::report_back[2]},
    {"expedition1report", own_keys::report_back[0]},
    {"expedition2report", own_keys::report_back[1]},
}};

// A direction matches a stored one when it contains it (an empty one matches all).
bool matches(const std::string& direction, const std::string& stored) {
    return direction.find(stored) != std::string::npos;
}

// Tries the outcomes in a fixed order and returns the first that fits, so moving a test changes
// the odds of those after it. It reads the store but writes nothing. Draws are made only when
// reached, so the number of random values used varies.
expedition_outcome decide(game& g, const slot_keys& slot, std::int32_t r1, const expedition_order& order) {
    statestore& s = g.store;
    platform::random_source& random = g.os.random;
    const std::int32_t distance = order.distance;
    if (r1 <= 3) return expedition_outcome::perished;
    const std::int32_t r2 = random.range(1, 10);
    if (r2 >= 6 && distance >= 50) return expedition_outcome::gunpowder;
    const std::int32_t r3 = random.range(1, 99);
    // Beyond 50 km, this is reached only with r2 at 5 or less, as higher values have already found
    // gunpowder.
    if (r3 >= slot.prisms_threshold && distance >= 50) return expedition_outcome::prisms;
    // Neither this find nor the food crate asks for a distance. A trip under 50 km with r2 at 6 or
    // more fits no test at all and finds nothing.
    if (r2 <= 5 && matches(order.direction, s.getString("titanlocation"))) {
        return s.getInt("form1") == 1 ? expedition_outcome::titans_hunted : expedition_outcome::titans;
    }
    const std::int32_t r4 = random.range(1, 99);
    if (r2 <= 4 && r4 >= 70) return expedition_outcome::foodcrate;
    // A hidden site found but not yet collected (stage 2) holds nothing more
    // for a second expedition: it comes home with nothing to tell.
    const std::int32_t r5 = random.range(1, 99);
    const std::int32_t crate = s.getInt("scoutcrate");
    // Stages run from 0 (unknown) through 1 (sighted) and 2 (found) to 3 (collected). At stage 3
    // this test fails and the outpost gets its chance, whereas stage 2 ends the search here.
    if (r5 >= 50 && distance >= 60 && matches(order.direction, s.getString("scoutcratelocation")) && crate <= 2) {
        if (crate <= 0) return expedition_outcome::crate_sighted;
        if (crate == 1) return expedition_outcome::crate_found;
        return expedition_outcome::nothing_found;
    }
    const std::int32_t r6 = random.range(1, 99);
    const std::int32_t outpost = s.getInt("scoutoutpost");
    if (r6 >= 50 && distance >= 70 && matches(order.direction, s.getString("outpostlocation")) && outpost <= 2) {
        if (outpost <= 0) return expedition_outcome::outpost_sighted;
        if (outpost == 1) return expedition_outcome::outpost_found;
        return expedition_outcome::nothing_found;
    }
    return expedition_outcome::nothing_found;
}

// Stores what the return must hand out. Stages rise by one per find, because decide reports a site
// as found only when it was sighted before. Outcomes without a key of their own, such as the titan
// sightings, leave the store as it is.
void set_outcome_keys(statestore& s, const slot_keys& slot, expedition_outcome outcome) {
    switch (outcome) {
        case expedition_outcome::gunpowder: s.setInt(slot.gunpowder, 1); break;
        case expedition_outcome::prisms: s.setInt(slot.prisms, 1); break;
        case expedition_outcome::foodcrate: s.setInt("foodcrate", 1); break;
        case expedition_outcome::crate_sighted: s.setInt("scoutcrate", 1); break;
        case expedition_outcome::crate_found: s.setInt("scoutcrate", 2); break;
        case expedition_outcome::outpost_sighted: s.setInt("scoutoutpost", 1); break;
        case expedition_outcome::outpost_found: s.setInt("scoutoutpost", 2); break;
        default: break;
    }
}

}  // namespace

std::string expedition_report(expedition_outcome outcome, std::int32_t ordinal, int slot, std::int32_t survivors,
                              const expedition_order& order, const std::string& titanlocation) {
    const expedition_texts& t = texts_of(outcome);
    const std::string ordinal_text = std::to_string(ordinal);
    const std::string survivors_text = std::to_string(survivors);
    // Two reports use a longer form: the direction and distance are named, without the unit.
    const std::int32_t form = ordinal % 3;
    // True for every ordinal not of the form 3n + 1: expedition 5 gets the long form, 7 the short
    // one. The slot must match as well, slot 2 for a lost expedition and slot 1 for a sighted
    // outpost.
    const bool long_form = form == 2 || form == 0;
    const std::string& direction = order.direction;
    const std::string& distance_text = order.distance_text;
    switch (outcome) {
        case expedition_outcome::perished:
            if (slot == 2 && long_form)
                return ordinal_text + std::string(t.return_text) + "\nDirection: " + direction +
                       ", Distance: " + distance_text;
            return ordinal_text + std::string(t.return_text) + "\n" + direction + ", " + distance_text + " km";
        case expedition_outcome::titans:
            return ordinal_text + std::string(t.return_text) + titanlocation + ". " + survivors_text +
                   " scouts survived";
        case expedition_outcome::titans_hunted:
            return ordinal_text + std::string(t.return_text) + titanlocation +
                   " and were slightly reduced by our titan hunting formation. " + survivors_text + " scouts survived";
        case expedition_outcome::outpost_sighted:
            if (slot == 1 && long_form) {
                return ordinal_text + std::string(t.return_text) + survivors_text +
                       " scouts survived\nDirection: " + direction + ", Distance: " + distance_text;
            }
            // The short form of this outcome shares the closing text below with the finds that
            // have no case of their own.
            break;
        default: break;
    }
    return ordinal_text + std::string(t.return_text) + survivors_text + " scouts survived\n" + direction + ", " +
           distance_text + " km";
}

void depart_expedition(game& g, const expedition_order& order, platform::sound_id audio) {
    statestore& s = g.store;
    const std::int32_t amount = order.amount;
    const std::int32_t distance = order.distance;
    const std::int32_t scouts = s.getInt("scoutinglegion");
    // Nobody sets out alone with fewer than one scout.
    if (scouts < amount || scouts < 1 || distance < 1 || amount < 1) return;
    // The return minute must be a minute the store can hold.
    const std::optional<std::int32_t> back = expedition_back(s.getInt("epochminutes"), distance);
    if (!back) return;
    // Minutes away, ten for each km: 70 km is 700 minutes, which the message rounds down to 11
    // hours.
    const std::int64_t absence = static_cast<std::int64_t>(*back) - s.getInt("epochminutes");

    const slot_keys* slot = nullptr;
    int slot_number = 0;
    // Takes the first slot whose out key is 0. This comes before the first write, so a refusal for
    // want of a slot costs no scouts and uses up no ordinal.
    for (const slot_keys& candidate : slots) {
        ++slot_number;
        if (s.getInt(candidate.out) == 0) {
            slot = &candidate;
            break;
        }
    }
    if (slot == nullptr) {
        toast(g, "Too many expeditions, wait for previous ones te return", 3);
        g.os.audio.pause(audio);
        return;
    }

    s.addInt("scoutinglegion", -static_cast<std::int64_t>(amount));
    s.addInt("expedition", 1);
    // Read after the increment, so the first expedition is number 1. The message, the title and
    // the choice of report box all build on it.
    const std::int32_t ordinal = s.getInt("expedition");
    toast(g,
          std::to_string(ordinal) + (ordinal == 1 ? "st" : "th") + " scouting expedition has departed " +
              order.direction + "!\nReturn expected in " + std::to_string(absence / 60) + " hours",
          9);
    s.setInt(slot->out, 1);
    const std::int32_t r1 = g.os.random.range(1, 10);
    s.setInt(slot->back, *back);

    const expedition_outcome outcome = decide(g, *slot, r1, order);
    set_outcome_keys(s, *slot, outcome);
    const expedition_texts& t = texts_of(outcome);
    const std::string titanlocation = s.getString("titanlocation");
    const bool titans = outcome == expedition_outcome::titans || outcome == expedition_outcome::titans_hunted;
    sendnotification(
        g, (t.numbered_title ? std::to_string(ordinal) : std::string()) + std::string(t.title),
        std::string(t.text) + (titans ? titanlocation : std::string()) + std::string(t.text_after_location), absence);
    // One scout alone comes back alone if it comes back at all.
    std::int32_t survivors = 0;
    // A single scout needs its own case because the range would otherwise run from 1 to 0. Larger
    // parties always draw from a range that ends one below the number sent.
    if (outcome != expedition_outcome::perished) survivors = amount == 1 ? 1 : g.os.random.range(1, amount - 1);
    // Written for a lost expedition too: the 0 replaces the count left by the slot's previous
    // expedition, which the return would otherwise add to the scouts at home.
    s.setInt(slot->survivers, survivors);
    const report_box& box = report_boxes[static_cast<std::size_t>(ordinal % 3)];
    s.setString(box.report, expedition_report(outcome, ordinal, slot_number, survivors, order, titanlocation));
    // Must go to the same box as the report, since the panel compares this minute with the clock
    // before showing the text.
    s.set_own_int(box.writer_back, *back);
}

}  // namespace durnhollow
