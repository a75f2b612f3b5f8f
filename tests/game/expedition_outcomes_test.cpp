/*
 * Runs a table of scripted expeditions and checks that one send decides the whole outcome. Each
 * outcome_case sets the stores and the draw queue; the parameterised test sends the scouts once
 * and, without moving the clock, reads the slot's survivors, the find keys, the single
 * notification and the three report boxes. A case that gets further in the decision needs more
 * draws, and the test demands that none is left over, so the number of draws the game makes is
 * part of what is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/game/army_game.h"

namespace durnhollow {
namespace {

using testing::army_game;

// What a report box reads as long as no report has gone into it; the test expects it in the two
// boxes a case does not name.
constexpr const char* nothing_to_report = "Nothing to report, try sending an expedition with your scouts";

// One expedition decided by scripted draws: r1, then r2 to r6 as far as the
// decision goes, then the survivors (none drawn for a lost or a lone scout).
// The hidden crate lies east, the outpost west unless a case moves it; the
// wave comes from the south. Slots below `busy` are already out.
struct outcome_case {
    // Becomes the suffix of the test name, so it must be unique and made of letters, digits and
    // underscores, as GoogleTest requires.
    const char* name;
    // Queued in order and used up by the single send. Gunpowder with {4, 6, 37} stops after r2 and
    // takes 37 as the survivors, while {4, 5, 84, 99, 1, 1, 20} runs on to r6 and ends with 20
    // survivors. A draw added to or removed from the game's decision shifts the meaning of the
    // numbers after it.
    std::vector<std::int32_t> draws;
    const char* direction = "North";
    // Kept as text because the report quotes it as typed: "+080" travels 80 km but is printed as
    // +080 km.
    const char* distance = "80";
    const char* amount = "100";
    // Slots 1 to busy are filled beforehand, so the new expedition takes slot busy + 1. The slot
    // matters to the prisms: an r3 of 84 brings none from slot 1, while 80 is enough from slot 2.
    int busy = 0;
    std::int32_t sent_before = 3;  // the new one is the 4th: its report goes to box 1
    // With 1, a meeting with the Titans is told as an attack on the hunting formation, in both the
    // notice and the report.
    int form1 = 0;
    // Direction of the wave. A trip that way meets the Titans after r3, before r4 is drawn for a
    // food crate, so {4, 4, 1, 12} ends with 12 survivors and foodcrate stays 0.
    const char* titanlocation = "South";
    // Progress of the hidden crate, kept in scoutcrate: a trip that hits it turns 0 into 1
    // (sighted) and 1 into 2 (found), and leaves 2 as it is. The case with 3 (collected) goes on
    // to the outpost in the same direction and keeps the 3.
    int crate = 0;
    // Moves on in scoutoutpost as the crate does: 0 becomes 1, 1 becomes 2, and 2 stays. The crate
    // is seen at 60 km and the outpost at 70; the rows with 59 and 69 km find nothing.
    int outpost = 0;
    const char* outpost_location = "West";
    // Stores expected after the send; a key listed with 0 proves that a find did not happen.
    // Prisms and gunpowder are held under the slot's name, such as expedition2prisms.
    std::vector<std::pair<std::string, std::int32_t>> keys = {};
    const char* title = "";
    const char* text = "";
    // The default 0 fits a party that perished, for which no survivor number is drawn. A lone
    // scout who is not lost needs no draw either, and 1 comes back.
    std::int32_t survivors = 0;
    // Follows the running number and not the slot: the 4th goes to box 1, the 5th to box 2, the
    // 6th to box 3. A 4th expedition leaving from slot 2 still reports in box 1.
    const char* box = "expedition1report";
    // The place line changes with the running number: the 4th uses "North, 80 km", the 5th and 6th
    // "Direction: North, Distance: 80". The reports about Titans have no such line.
    const char* report = "";
};

// Several rows come in pairs around a limit: r2 of 6 brings gunpowder at 80 km but not at 49, and
// r3 of 85 brings prisms from slot 1 where 84 does not. Where crate and outpost share a direction,
// the crate is checked first with r5, so a hit ends the decision: {4, 5, 1, 1, 50, 9} has 9
// survivors and no r6. Texts are compared letter by letter, including double spaces and a blank at
// the end.
const outcome_case outcome_cases[] = {
    {.name = "perished",
     .draws = {3},
     .title = "4th expedition has completely perished",
     .text = "Brave souls have been lost",
     .survivors = 0,
     .report = "4th expedition has completely perished\nNorth, 80 km"},
    {.name = "perished_from_slot_2_sixth_long_form",
     .draws = {1},
     .busy = 1,
     .sent_before = 5,
     .title = "6th expedition has completely perished",
     .text = "Brave souls have been lost",
     .box = "expedition3report",
     .report = "6th expedition has completely perished\nDirection: North, Distance: 80"},
    {.name = "perished_from_slot_2_fourth_short_form",
     .draws = {2},
     .busy = 1,
     .title = "4th expedition has completely perished",
     .text = "Brave souls have been lost",
     .report = "4th expedition has completely perished\nNorth, 80 km"},
    {.name = "gunpowder",
     .draws = {4, 6, 37},
     .keys = {{"expedition1gunpowder", 1}},
     .title = "4th expedition has returned",
     .text = "Gunpowder discovered!",
     .survivors = 37,
     .report = "4th expedition has returned, gunpowder discovered! 37 scouts survived\nNorth, 80 km"},
    {.name = "no_gunpowder_or_prisms_below_50_km",
     .draws = {4, 6, 99, 99, 99, 99, 10},
     .distance = "49",
     .keys = {{"expedition1gunpowder", 0}, {"expedition1prisms", 0}},
     .title = "4th expedition has returned",
     .text = "Nothing of significance discovered",
     .survivors = 10,
     .report = "4th expedition has returned, nothing of significance discovered. 10 scouts survived\nNorth, 49 km"},
    {.name = "prisms_from_slot_1_at_85",
     .draws = {4, 5, 85, 20},
     .keys = {{"expedition1prisms", 1}},
     .title = "4th expedition has returned",
     .text = "20 Prisms found!",
     .survivors = 20,
     .report = "4th expedition has returned, 20 prisms discovered! 20 scouts survived\nNorth, 80 km"},
    {.name = "no_prisms_from_slot_1_at_84",
     .draws = {4, 5, 84, 99, 1, 1, 20},
     .keys = {{"expedition1prisms", 0}},
     .title = "4th expedition has returned",
     .text = "Nothing of significance discovered",
     .survivors = 20,
     .report = "4th expedition has returned, nothing of significance discovered. 20 scouts survived\nNorth, 80 km"},
    {.name = "prisms_from_slot_2_at_80",
     .draws = {4, 5, 80, 20},
     .busy = 1,
     .keys = {{"expedition2prisms", 1}, {"expedition1prisms", 0}},
     .title = "4th expedition has returned",
     .text = "20 Prisms found!",
     .survivors = 20,
     .report = "4th expedition has returned, 20 prisms discovered! 20 scouts survived\nNorth, 80 km"},
    {.name = "titans",
     .draws = {4, 5, 1, 12},
     .direction = "South",
     .title = "4th expedition has returned",
     .text = "Titans discovered South",
     .survivors = 12,
     .report = "4th expedition has returned. Titans discovered South. 12 scouts survived"},
    {.name = "titans_win_over_a_food_crate",
     .draws = {4, 4, 1, 12},
     .direction = "South",
     .keys = {{"foodcrate", 0}},
     .title = "4th expedition has returned",
     .text = "Titans discovered South",
     .survivors = 12,
     .report = "4th expedition has returned. Titans discovered South. 12 scouts survived"},
    {.name = "titans_met_by_the_hunting_formation",
     .draws = {4, 5, 1, 12},
     .direction = "South",
     .form1 = 1,
     .title = "4th expedition hunting formation attacked!",
     .text = "Titans discovered South and were slightly reduced by our titan hunting formation ",
     .survivors = 12,
     .report = "4th expedition hunting formation attacked!Titans discovered South and were slightly reduced by our "
               "titan hunting formation. 12 scouts survived"},
    {.name = "no_wave_direction_matches_every_direction",
     .draws = {4, 5, 1, 12},
     .titanlocation = "",
     .title = "4th expedition has returned",
     .text = "Titans discovered ",
     .survivors = 12,
     .report = "4th expedition has returned. Titans discovered . 12 scouts survived"},
    {.name = "food_crate",
     .draws = {4, 4, 1, 70, 15},
     .keys = {{"foodcrate", 1}},
     .title = "Scouts found foodcrate!",
     .text = "It contains 5k food",
     .survivors = 15,
     .report =
         "4th expedition has returned, Scouts found a crate containing 5K food. 15 scouts survived\nNorth, 80 km"},
    {.name = "no_food_crate_when_r2_is_5",
     .draws = {4, 5, 1, 99, 1, 1, 15},
     .keys = {{"foodcrate", 0}},
     .title = "4th expedition has returned",
     .text = "Nothing of significance discovered",
     .survivors = 15,
     .report = "4th expedition has returned, nothing of significance discovered. 15 scouts survived\nNorth, 80 km"},
    {.name = "crate_sighted",
     .draws = {4, 5, 1, 1, 50, 9},
     .direction = "East",
     .distance = "60",
     .keys = {{"scoutcrate", 1}},
     .title = "Scouts sighted a crate",
     .text = "We should send another expedition",
     .survivors = 9,
     .report = "4th expedition has returned, scouts sighted a crate, we should send another expedition. 9 scouts "
               "survived\nEast, 60 km"},
    {.name = "crate_found",
     .draws = {4, 5, 1, 1, 50, 9},
     .direction = "East",
     .distance = "60",
     .crate = 1,
     .keys = {{"scoutcrate", 2}},
     .title = "Scouts found crate!",
     .text = "It contains 10k food",
     .survivors = 9,
     .report =
         "4th expedition has returned, Scouts found a crate!  It contains 10k food. 9 scouts survived\nEast, 60 km"},
    // A crate found but not yet collected holds nothing for a second expedition.
    {.name = "crate_found_already_brings_nothing",
     .draws = {4, 5, 1, 1, 50, 9},
     .direction = "East",
     .crate = 2,
     .keys = {{"scoutcrate", 2}},
     .title = "4th expedition has returned",
     .text = "Nothing of significance discovered",
     .survivors = 9,
     .report = "4th expedition has returned, nothing of significance discovered. 9 scouts survived\nEast, 80 km"},
    {.name = "no_crate_below_60_km",
     .draws = {4, 5, 1, 1, 99, 99, 9},
     .direction = "East",
     .distance = "59",
     .keys = {{"scoutcrate", 0}},
     .title = "4th expedition has returned",
     .text = "Nothing of significance discovered",
     .survivors = 9,
     .report = "4th expedition has returned, nothing of significance discovered. 9 scouts survived\nEast, 59 km"},
    {.name = "outpost_sighted",
     .draws = {4, 5, 1, 1, 1, 50, 8},
     .direction = "West",
     .distance = "70",
     .keys = {{"scoutoutpost", 1}},
     .title = "Scouts sighted an outpost",
     .text = "We should send another expedition",
     .survivors = 8,
     .report = "4th expedition has returned, scouts sighted an outpost! We should send another expedition. 8 scouts "
               "survived\nWest, 70 km"},
    {.name = "outpost_sighted_from_slot_1_fifth_long_form",
     .draws = {4, 5, 1, 1, 1, 50, 8},
     .direction = "West",
     .distance = "70",
     .sent_before = 4,
     .keys = {{"scoutoutpost", 1}},
     .title = "Scouts sighted an outpost",
     .text = "We should send another expedition",
     .survivors = 8,
     .box = "expedition2report",
     .report = "5th expedition has returned, scouts sighted an outpost! We should send another expedition. 8 scouts "
               "survived\nDirection: West, Distance: 70"},
    {.name = "outpost_found",
     .draws = {4, 5, 1, 1, 1, 50, 8},
     .direction = "West",
     .distance = "70",
     .outpost = 1,
     .keys = {{"scoutoutpost", 2}},
     .title = "Scouts found outpost!",
     .text = "It contains 20k steel",
     .survivors = 8,
     .report = "4th expedition has returned, scouts found an outpost! It contains 20K steel. 8 scouts survived\nWest, "
               "70 km"},
    {.name = "outpost_found_already_brings_nothing",
     .draws = {4, 5, 1, 1, 1, 50, 8},
     .direction = "West",
     .distance = "70",
     .outpost = 2,
     .keys = {{"scoutoutpost", 2}},
     .title = "4th expedition has returned",
     .text = "Nothing of significance discovered",
     .survivors = 8,
     .report = "4th expedition has returned, nothing of significance discovered. 8 scouts survived\nWest, 70 km"},
    {.name = "no_outpost_below_70_km",
     .draws = {4, 5, 1, 1, 1, 99, 8},
     .direction = "West",
     .distance = "69",
     .keys = {{"scoutoutpost", 0}},
     .title = "4th expedition has returned",
     .text = "Nothing of significance discovered",
     .survivors = 8,
     .report = "4th expedition has returned, nothing of significance discovered. 8 scouts survived\nWest, 69 km"},
    {.name = "outpost_behind_a_collected_crate",
     .draws = {4, 5, 1, 1, 99, 50, 8},
     .direction = "East",
     .distance = "70",
     .crate = 3,
     .outpost_location = "East",
     .keys = {{"scoutoutpost", 1}, {"scoutcrate", 3}},
     .title = "Scouts sighted an outpost",
     .text = "We should send another expedition",
     .survivors = 8,
     .report = "4th expedition has returned, scouts sighted an outpost! We should send another expedition. 8 scouts "
               "survived\nEast, 70 km"},
    {.name = "crate_hides_an_outpost_in_its_direction",
     .draws = {4, 5, 1, 1, 50, 9},
     .direction = "East",
     .distance = "70",
     .outpost_location = "East",
     .keys = {{"scoutcrate", 1}, {"scoutoutpost", 0}},
     .title = "Scouts sighted a crate",
     .text = "We should send another expedition",
     .survivors = 9,
     .report = "4th expedition has returned, scouts sighted a crate, we should send another expedition. 9 scouts "
               "survived\nEast, 70 km"},
    {.name = "a_lone_scout_comes_back_alone",
     .draws = {4, 6},
     .amount = "1",
     .keys = {{"expedition1gunpowder", 1}},
     .title = "4th expedition has returned",
     .text = "Gunpowder discovered!",
     .survivors = 1,
     .report = "4th expedition has returned, gunpowder discovered! 1 scouts survived\nNorth, 80 km"},
    {.name = "the_report_quotes_the_distance_as_typed",
     .draws = {3},
     .distance = "+080",
     .title = "4th expedition has completely perished",
     .text = "Brave souls have been lost",
     .report = "4th expedition has completely perished\nNorth, +080 km"},
};

// Holds no state of its own; the test body builds a fresh army_game for each case, so stores and
// queued draws do not carry over from row to row.
class expedition_outcomes : public ::testing::TestWithParam<outcome_case> {};

TEST_P(expedition_outcomes, decide_keys_notice_survivors_and_report_at_departure) {
    const outcome_case& c = GetParam();
    army_game a;
    statestore& s = a.store();
    // Marks the earlier slots as out with a return 5000 minutes ahead, which this test never
    // reaches, so they are still taken when the scouts are sent.
    for (int slot = 1; slot <= c.busy; ++slot) {
        s.setInt("expedition" + std::to_string(slot), 1);
        s.setInt("expedition" + std::to_string(slot) + "return", army_game::start + 5000);
    }
    // The send adds one to this count before naming the expedition, so 3 here gives the title
    // "4th".
    s.setInt("expedition", c.sent_before);
    s.setInt("form1", c.form1);
    s.setString("titanlocation", c.titanlocation);
    s.setInt("scoutcrate", c.crate);
    s.setInt("scoutoutpost", c.outpost);
    s.setString("outpostlocation", c.outpost_location);
    for (const std::int32_t d : c.draws) a.game.world.random.queue(d);

    a.send_scouts(c.direction, c.amount, c.distance);

    // A leftover draw means the decision ended earlier than the case says, even if the visible
    // outcome happens to match.
    EXPECT_EQ(a.game.world.random.queued(), 0U) << "draws left over";
    const std::string slot = "expedition" + std::to_string(c.busy + 1);
    EXPECT_EQ(s.getInt(slot), 1);
    // The stored key is spelt "survivers"; another spelling here would read another key.
    EXPECT_EQ(s.getInt(slot + "survivers"), c.survivors);
    for (const auto& [key, value] : c.keys) EXPECT_EQ(s.getInt(key), value) << key;
    // Asserted rather than expected, because the next line takes the last entry, which has to
    // exist.
    ASSERT_EQ(a.notifications().size(), 1U);
    const auto& [n, sent_at] = a.notifications().back();
    EXPECT_EQ(n.title, c.title);
    EXPECT_EQ(n.text, c.text);
    // stoll accepts the sign and the leading zero of "+080", so that case expects 80 x 10 = 800
    // minutes, like a plain 80.
    const std::int64_t minutes = std::stoll(c.distance) * 10;
    // The notification counts in seconds and the return store in minutes: 80 km gives 800 minutes,
    // or 48000 seconds after sending.
    EXPECT_EQ(n.fire_time - sent_at, minutes * 60);
    EXPECT_EQ(s.getInt(slot + "return"), army_game::start + minutes);
    // Reading all three boxes also catches a report written to a wrong box or to a second one.
    for (const std::string box : {"expedition1report", "expedition2report", "expedition3report"}) {
        EXPECT_EQ(s.getString(box), box == c.box ? c.report : nothing_to_report) << box;
    }
}

// Takes the case name instead of GoogleTest's running index, so a failure names its row.
INSTANTIATE_TEST_SUITE_P(army, expedition_outcomes, ::testing::ValuesIn(outcome_cases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace durnhollow
