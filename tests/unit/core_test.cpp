// The rules' shared types: the one number reader, the move lists, the rings
// and the keys derived from the directions.
#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "army/guardwalls.h"
#include "army/policeduties.h"
#include "core/movelist.h"
#include "core/rings.h"
#include "core/wholenumber.h"
#include "defence/defencetable.h"

namespace durnhollow {
namespace {

// Each text is read in both forms. The digits form takes nothing but digits, while the typed form
// also allows one sign directly before the number and white space around it, as a person might
// enter it.
TEST(whole_number, reads_the_whole_text_or_nothing) {
    struct row {
        std::string text;
        std::optional<std::int32_t> digits;
        std::optional<std::int32_t> typed;
    };
    const std::int32_t most = std::numeric_limits<std::int32_t>::max();
    const std::int32_t least = std::numeric_limits<std::int32_t>::min();
    // The limits are tried from both sides. -2147483648 fits although its magnitude does not, so a
    // reader that reads the magnitude as a 32-bit number and negates it afterwards would wrongly
    // refuse that row.
    const std::vector<row> rows = {
        {"0", 0, 0},
        {"0042", 42, 42},
        {"2147483647", most, most},
        {"2147483648", std::nullopt, std::nullopt},
        {"-2147483648", std::nullopt, least},
        {"-2147483649", std::nullopt, std::nullopt},
        {"+7", std::nullopt, 7},
        {" \t12\r\n", std::nullopt, 12},
        {"- 5", std::nullopt, std::nullopt},
        {"+-5", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"99999999999999999999999", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
    };
    for (const row& r : rows) {
        // The quotes make the empty and the blank rows tell apart in a failure message.
        SCOPED_TRACE("\"" + r.text + "\"");
        EXPECT_EQ(whole_number(r.text, number_form::digits), r.digits);
        EXPECT_EQ(whole_number(r.text, number_form::typed), r.typed);
    }
}

RC_GTEST_PROP(whole_number, reads_back_every_number_as_written, (std::int32_t n)) {
    RC_ASSERT(whole_number(" " + std::to_string(n) + "\n", number_form::typed) == n);
    // The digits form refuses a minus sign, so only numbers from zero up can be expected back.
    if (n >= 0) RC_ASSERT(whole_number(std::to_string(n), number_form::digits) == n);
}

// What the army writes, the defence reads back entry for entry, and what the
// defence keeps is written letter for letter.
RC_GTEST_PROP(move_list, groups_added_are_read_back_in_order, ()) {
    // At least one amount is needed, because an empty list text does not parse. The upper bound of
    // inRange is exclusive, so amounts run from 1 to 2147483646.
    const auto amounts = *rc::gen::nonEmpty(rc::gen::container<std::vector<std::int32_t>>(
        rc::gen::inRange<std::int32_t>(1, std::numeric_limits<std::int32_t>::max())));
    move_lists lists;
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        // The index serves as the arrival, so a swapped, lost or repeated entry shows up as a
        // wrong number below.
        lists = with_group_added(lists, amounts[i], static_cast<std::int32_t>(i));
    }
    const auto moves = parse_move_list(lists.moves);
    const auto arrivals = parse_move_list(lists.arrivals);
    RC_ASSERT(moves.has_value() && arrivals.has_value());
    RC_ASSERT(moves->size() == amounts.size() && arrivals->size() == amounts.size());
    std::vector<std::size_t> odd;
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        RC_ASSERT((*moves)[i].value == amounts[i]);
        RC_ASSERT((*arrivals)[i].value == static_cast<std::int32_t>(i));
        // An entry's text is looked up in the string it was parsed from, so the list passed here
        // must be the one given to parse_move_list. Further down, the kept entries are therefore
        // read from joined and the originals from lists.moves.
        RC_ASSERT((*moves)[i].text(lists.moves) == std::to_string(amounts[i]));
        if (i % 2 == 1) odd.push_back(i);
    }
    // Only the entries at odd indexes are kept: of four amounts, entries 1 and 3 become entries 0
    // and 1 of the joined list.
    const std::string joined = joined_move_list(lists.moves, *moves, [](std::size_t i) { return i % 2 == 1; });
    const auto kept = parse_move_list(joined);
    // A single amount has no odd index, so nothing is kept. The joined text is then empty, which
    // the parser refuses, and it has to be checked apart.
    if (odd.empty()) {
        RC_ASSERT(joined.empty());
    } else {
        RC_ASSERT(kept.has_value() && kept->size() == odd.size());
        for (std::size_t j = 0; j < odd.size(); ++j)
            RC_ASSERT((*kept)[j].text(joined) == (*moves)[odd[j]].text(lists.moves));
    }
}

TEST(move_list, a_damaged_list_is_unreadable_and_the_arrivals_follow_the_moves) {
    // One bad entry makes the whole list unreadable; no partial result comes back. Signs and
    // spaces count as damage too, so the entries follow the strict digits form rather than the
    // typed one.
    for (const char* damaged : {"", "5,", ",5", "5,,6", "5, 6", "-5", "+5", "5a"}) {
        SCOPED_TRACE(damaged);
        EXPECT_FALSE(parse_move_list(damaged).has_value());
    }
    // Only the move list says whether anybody is on the way.
    EXPECT_EQ(with_group_added({"", "17"}, 5, 30).arrivals, "30");
    // One group is already on the way here, so the new arrival goes behind a comma even though the
    // arrivals text was empty. In the case above, the leftover "17" is dropped because no moves
    // stand beside it.
    EXPECT_EQ(with_group_added({"4", ""}, 5, 30).arrivals, ",30");
}

// The two lookups mirror each other and end in nothing at the innermost and the outermost ring.
// Names are matched by exact case, and an unknown or empty name also gives nothing.
TEST(rings, fall_back_inwards_and_are_retaken_outwards) {
    EXPECT_EQ(ring_inside("outer"), "middle");
    EXPECT_EQ(ring_inside("middle"), "inner");
    EXPECT_EQ(ring_inside("inner"), std::nullopt);
    EXPECT_EQ(ring_outside("inner"), "middle");
    EXPECT_EQ(ring_outside("middle"), "outer");
    EXPECT_EQ(ring_outside("outer"), std::nullopt);
    EXPECT_EQ(ring_inside("Outer"), std::nullopt);
    EXPECT_EQ(ring_outside(""), std::nullopt);
}

// The modules' rows come from the one table of directions; a key the table
// lacks would not build, so what is left to see is that each row names its
// own direction.
TEST(directions, each_module_row_names_its_own_direction) {
    // The tables are matched by index alone, so a new direction must be put at the same place in
    // each of them. A row out of order would pair one direction's name with another's keys.
    for (std::size_t i = 0; i < directions.size(); ++i) {
        const std::string key(directions[i].key);
        SCOPED_TRACE(key);
        EXPECT_EQ(wave_directions[i].name, directions[i].name);
        EXPECT_EQ(wave_directions[i].wall.name(), "wall" + key);
        EXPECT_EQ(wave_directions[i].movetime.name(), key + "movetime");
        EXPECT_EQ(guard_walls[i].option, std::string(directions[i].name) + " Wall");
        EXPECT_EQ(guard_walls[i].guards.name(), "stationaryguard" + key);
        EXPECT_EQ(police_duties[i].back.name(), "police" + key + "return");
        // The name comparisons show only the spelling; this one also asks that the key finds its
        // row.
        EXPECT_NE(guard_walls[i].guards.known_row(), nullptr);
    }
}

}  // namespace
}  // namespace durnhollow
