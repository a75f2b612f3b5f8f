/*
 * Compares the game's research table with a list written out here: which technologies exist and in
 * what order, what each needs and costs, how long it takes and what its notice says. `prepare`
 * puts a game into the state where one technology can just be started. From there one test starts
 * it and checks each effect, while another takes away one need or one unit of a resource and
 * expects no change at all. The closing test spells out single limits and names that are not
 * technologies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "economy/researchtable.h"
#include "economy/technologies.h"
#include "tests/game/technology_game.h"

namespace durnhollow {
namespace {

using testing::technology_game;

struct need {
    std::string_view key;
    std::int32_t value;  // what meets it: a flag reads 1, a count is at least this
};
// A price in one resource, which must be there in full; starting the research takes exactly this
// amount.
struct cost {
    std::string_view resource;
    std::int32_t amount;
};
struct expected_research {
    // The key of the done flag. The keys for started and for the end minute are formed from it by
    // adding `research` and `researchtime`.
    std::string_view key;
    // All of them must be met at once; an empty list means the resources alone decide.
    std::vector<need> needs;
    std::vector<cost> costs;
    std::int32_t minutes;
    // Compared letter by letter with the text of the notice, so its spelling and punctuation must
    // follow the game's.
    const char* text;
};

// Written out by hand, not from the table under test.
const std::vector<expected_research> expected = {
    {"gascylinders", {}, {{"steel", 10000}}, 720, "Compressed Gas Cylinders"},
    {"ultrahardsteel", {}, {{"steel", 8000}, {"wood", 5000}}, 720, "Ultrahard steel"},
    {"supportequipment", {}, {{"food", 5000}, {"wood", 5000}}, 720, "Support Equipment"},
    {"vme",
     {{"gascylinders", 1}, {"ultrahardsteel", 1}, {"supportequipment", 1}},
     {{"steel", 20000}, {"wood", 15000}},
     1440,
     "Vertical Maneuvering Equipment"},
    {"cavalry", {{"expedition", 3}}, {{"food", 10000}}, 720, "Cavalry Horses"},
    {"form1", {{"expedition", 10}, {"cavalry", 1}}, {{"food", 50000}}, 1440, "Titan Hunting Formation researched!"},
    {"form2", {{"expedition", 10}, {"cavalry", 1}}, {{"food", 50000}}, 1440, "Long Distance Formation researched!"},
    {"form3", {{"expedition", 10}, {"cavalry", 1}}, {{"food", 50000}}, 1440, "Stealth Formations researched"},
    {"gunpowderresearched", {{"gunpowder", 1}}, {{"wood", 5000}}, 720, "Gunpowder researched"},
    {"flaregun", {{"gunpowderresearched", 1}}, {{"steel", 10000}, {"wood", 10000}}, 1440, "Signal Flare Guns"},
    {"firearms", {{"gunpowderresearched", 1}}, {{"steel", 20000}, {"wood", 20000}}, 1440, "Firearms researched!"},
    {"wallmountedartillery",
     {{"gunpowderresearched", 1}, {"flaregun", 1}, {"firearms", 1}},
     {{"steel", 30000}, {"wood", 30000}},
     1440,
     "Wall Mounted Artillery"},
    {"scoutingtowers", {}, {{"wood", 20000}}, 720, "Scouting Towers"},
    {"wallhardening", {{"scoutingtowers", 1}}, {{"steel", 20000}}, 1440, "Wall hardening researched!"},
    {"portablemedkits", {}, {{"steel", 10000}}, 720, "Portable Medkits"},
    {"capturesquads", {}, {{"prism", 200}}, 720, "Capture Squads researched!"},
    {"executionerfromhell", {{"capturesquads", 1}}, {{"prism", 300}}, 1440, "Executioner from hell researched!"},
    {"deathsquads", {{"executionerfromhell", 1}}, {{"prism", 300}}, 1440, "Death squards researched!"},
    {"gascylinders2", {{"gascylinders", 1}}, {{"steel", 20000}}, 1440, "Improved Gas Cylinders"},
    {"handle", {{"supportequipment", 1}}, {{"steel", 5000}, {"wood", 5000}}, 1440, "Improved Handles"},
    {"detectionsquads", {{"portablemedkits", 1}}, {{"food", 20000}}, 1440, "Detection squads researched!"},
    {"fieldengineers", {{"detectionsquads", 1}}, {{"food", 30000}}, 1440, "Field Engineers researched!"},
    {"raincoat", {}, {{"food", 5000}, {"wood", 5000}}, 720, "Rain coats researched!"},
    {"recruitmentcamp", {}, {{"steel", 20000}, {"wood", 20000}}, 1440, "Recruitment camps"},
    {"trainingdevices", {{"recruitmentcamp", 1}}, {{"wood", 20000}}, 720, "Training Devices"},
};

TEST(research_table, covers_exactly_the_technologies_of_the_key_table_in_the_handlers_order) {
    std::set<std::string_view> in_keys;
    // Collected as sets, so this comparison ignores order; the order is checked on its own below.
    for (const technology_keys& t : technologies) in_keys.insert(t.done);
    std::set<std::string_view> in_table;
    for (const research_technology& t : research_table) {
        in_table.insert(t.keys.done);
        EXPECT_EQ(t.keys.started, std::string(t.keys.done) + "research");
        EXPECT_EQ(t.keys.minute, std::string(t.keys.done) + "researchtime");
    }
    // A set drops repeated keys, so a technology listed twice makes it smaller than the table.
    EXPECT_EQ(in_table.size(), research_table.size()) << "a technology is listed twice";
    EXPECT_EQ(in_table, in_keys);
    // Fatal on failure, because the loop below uses the same index for both lists.
    ASSERT_EQ(research_table.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(research_table[i].keys.done, expected[i].key);
}

// Nothing of this technology's own, no resources, every need met.
void prepare(technology_game& t, const expected_research& r) {
    statestore& s = t.store();
    // Cleared first, so that resources left by an earlier case cannot pay for this one, and only
    // then raised to the exact price.
    for (std::string_view resource : {"food", "wood", "steel", "prism"}) s.setInt(resource, 0);
    for (const cost& c : r.costs) s.setInt(c.resource, c.amount);
    for (const need& n : r.needs) s.setInt(n.key, n.value);
}

TEST(research_table, each_technology_starts_with_exactly_its_cost_and_needs) {
    for (const expected_research& r : expected) {
        SCOPED_TRACE(std::string(r.key));
        // A new game for each technology, so that flags set as needs of one do not help the next
        // and the single notice belongs to this research.
        technology_game t;
        prepare(t, r);
        const std::int32_t now = technology_game::start;
        t.research(std::string(r.key));
        statestore& s = t.store();
        // The game held exactly the price, so zero shows that it was taken in full.
        for (const cost& c : r.costs) EXPECT_EQ(s.getInt(c.resource), 0) << c.resource;
        EXPECT_EQ(s.getInt(std::string(r.key) + "research"), 1);
        EXPECT_EQ(s.getInt(std::string(r.key) + "researchtime"), now + r.minutes);
        // Starting is not finishing: the done flag stays 0 until the end minute.
        EXPECT_EQ(s.getInt(r.key), 0);
        ASSERT_EQ(t.notifications().size(), 1U);
        const auto& sent = t.notifications().back();
        EXPECT_EQ(sent.notification.title, "Technology research completed");
        EXPECT_EQ(sent.notification.text, r.text);
        // The table counts minutes and the notice seconds: 720 minutes are 43200 seconds.
        EXPECT_EQ(sent.notification.fire_time - sent.sent_at, std::int64_t{r.minutes} * 60);
        EXPECT_EQ(sent.notification.small_icon, "small");
        EXPECT_EQ(sent.notification.large_icon, "large");
    }
}

TEST(research_table, one_need_unmet_or_one_resource_short_changes_nothing) {
    for (const expected_research& r : expected) {
        SCOPED_TRACE(std::string(r.key));
        technology_game t;
        // One game serves all cases of a technology. That works because a refused research leaves
        // no trace, and `prepare` restores the needs and resources before each case.
        statestore& s = t.store();
        for (const need& n : r.needs) {
            prepare(t, r);
            // One below the need: a flag goes from 1 to 0, and the ten expeditions of `form1`
            // become nine.
            s.setInt(n.key, n.value - 1);
            const auto before = t.snapshot();
            t.research(std::string(r.key));
            EXPECT_EQ(t.snapshot(), before) << "without " << n.key;
        }
        for (const cost& c : r.costs) {
            prepare(t, r);
            // Only this resource is one short while the others are complete, so the snapshot would
            // also show a payment taken in part.
            s.setInt(c.resource, c.amount - 1);
            const auto before = t.snapshot();
            t.research(std::string(r.key));
            EXPECT_EQ(t.snapshot(), before) << "short of " << c.resource;
        }
        EXPECT_TRUE(t.notifications().empty());
    }
}

TEST(research_table, boundary_cases) {
    {
        SCOPED_TRACE("exactly 10000 steel starts gas cylinders and leaves none");
        technology_game t;
        t.store().setInt("steel", 10000);
        t.research("gascylinders");
        EXPECT_EQ(t.store().getInt("steel"), 0);
        EXPECT_EQ(t.store().getInt("gascylindersresearch"), 1);
    }
    // The first pair is spelled out so that the compiler can deduce the type of the list. The need
    // is a minimum: 2 expeditions are too few, while 3 and 4 both do.
    for (const auto& [sent, starts] : {std::pair{2, false}, {3, true}, {4, true}}) {
        SCOPED_TRACE("cavalry after " + std::to_string(sent) + " expeditions");
        technology_game t;
        t.store().setInt("food", 10000);
        t.store().setInt("expedition", sent);
        t.research("cavalry");
        EXPECT_EQ(t.store().getInt("cavalryresearch"), starts ? 1 : 0);
        EXPECT_EQ(t.store().getInt("food"), starts ? 0 : 10000);
    }
    for (std::string_view missing : {"gascylinders", "ultrahardsteel", "supportequipment"}) {
        SCOPED_TRACE("vme without " + std::string(missing));
        technology_game t;
        for (std::string_view k : {"gascylinders", "ultrahardsteel", "supportequipment"}) t.store().setInt(k, 1);
        // Undoes one of the three flags just set, so each need is missing once while the other two
        // are met.
        t.store().setInt(missing, 0);
        // Far more than the price, so only the missing technology can be the reason for the
        // refusal.
        t.store().setInt("steel", 1'000'000);
        t.store().setInt("wood", 1'000'000);
        const auto before = t.snapshot();
        t.research("vme");
        EXPECT_EQ(t.snapshot(), before);
    }
    {
        SCOPED_TRACE("ultrahard steel with enough steel but 4999 wood keeps the steel too");
        technology_game t;
        // The steel alone would suffice. All costs have to be checked before any is taken, or the
        // 8000 steel would be gone without a research.
        t.store().setInt("steel", 8000);
        t.store().setInt("wood", 4999);
        const auto before = t.snapshot();
        t.research("ultrahardsteel");
        EXPECT_EQ(t.snapshot(), before);
    }
    // Names must match a technology exactly: case counts, the key of a started flag is not a
    // technology, and `gunpowder` is only something another research needs.
    for (std::string_view stranger : {"", "Gascylinders", "gascylindersresearch", "gunpowder", "form4"}) {
        SCOPED_TRACE("not a technology: \"" + std::string(stranger) + "\"");
        technology_game t;
        // Plenty of everything, so the refusal depends on the name alone.
        for (std::string_view resource : {"food", "wood", "steel", "prism"}) t.store().setInt(resource, 1'000'000);
        const auto before = t.snapshot();
        t.research(std::string(stranger));
        EXPECT_EQ(t.snapshot(), before);
    }
}

}  // namespace
}  // namespace durnhollow
