/*
 * Tests statestore, which maps named keys to integers or text and saves its changes through a
 * persistence, along with the lookup of keys in key_table and the read_once cache in front of the
 * store. Writes change the store in memory, commit hands the changes to memory_persistence, and a
 * second statestore loading from the same disk shows what was really saved. Wrong keys and wrong
 * kinds are gathered as faults until take_key_faults is called; in lenient mode an unknown key is
 * logged instead. The last test runs random steps against a std::map and compares the two after
 * every step.
 */
#include "state/statestore.h"

#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/fake/fake_platform.h"
#include "platform/fake/memory_persistence.h"
#include "state/ownkeys.h"
#include "state/readonce.h"

namespace durnhollow {
namespace {

TEST(statestore, absent_keys_read_as_their_defaults) {
    statestore s;
    EXPECT_EQ(s.getInt("food"), 0);
    EXPECT_EQ(s.getInt("age", 1), 1);
    EXPECT_EQ(s.getString("wall"), "");
    EXPECT_EQ(s.getString("lang", "no"), "no");
}

TEST(statestore, a_write_of_the_other_kind_is_refused_and_reported) {
    statestore s;
    s.setString("wall", "outer");
    s.setInt(std::string("wall"), 3);
    s.setString(std::string("food"), "lots");
    EXPECT_EQ(s.getString("wall"), "outer");
    EXPECT_FALSE(s.find("food").has_value());
    // Taking the faults also empties the list, as the second call below shows, and they come in
    // the order of the refused writes.
    const auto faults = s.take_key_faults();
    ASSERT_EQ(faults.size(), 2U);
    EXPECT_NE(faults[0].find("\"wall\""), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("\"food\""), std::string::npos) << faults[1];
    EXPECT_TRUE(s.take_key_faults().empty());
    // An empty text is a value like others: once written, the key is found and the caller's
    // default no longer applies.
    s.setString("northmove", "");
    ASSERT_TRUE(s.find("northmove").has_value());
    EXPECT_EQ(s.getString("northmove", "default"), "");
}

TEST(statestore, a_key_outside_the_table_is_a_fault_in_strict_mode_and_one_warning_in_the_game) {
    statestore strict;
    EXPECT_EQ(strict.getInt(std::string("fodo")), 0);
    strict.setInt(std::string("fodo"), 1);
    EXPECT_EQ(strict.take_key_faults().size(), 2U);

    platform::fake_platform world(1);
    statestore lenient;
    lenient.check_keys(key_checking::lenient, &world.log);
    for (int i = 0; i < 3; ++i) lenient.getInt(std::string("fodo"));
    lenient.setInt("food", 1);
    EXPECT_TRUE(lenient.take_key_faults().empty());
    const auto lines = world.log.take();
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].level, platform::log_level::warning);
    EXPECT_NE(lines[0].text.find("fodo"), std::string::npos);
}

TEST(statestore, a_name_made_at_run_time_finds_its_own_row_and_no_other) {
    for (const key_info& k : key_table) {
        const std::string name(k.name);  // not the table's own letters
        // Comparing addresses demands the row itself, so two rows with the same name would fail
        // here.
        ASSERT_EQ(find_key(name), &k) << name;
        // A letter more or less, or one changed, is no key of the table
        // unless the table has that name too.
        for (const std::string& near : {name + "x", name.substr(0, name.size() - 1), "x" + name.substr(1)}) {
            const key_info* found = find_key(near);
            // A near name may be a key in its own right, so a hit is accepted if the row bears
            // exactly that name. For food the near names are foodx, foo and xood.
            if (found != nullptr) {
                EXPECT_EQ(found->name, near) << name;
            }
        }
    }
    EXPECT_EQ(find_key(""), nullptr);
    EXPECT_EQ(find_key("no such key of the game"), nullptr);
}

TEST(statestore, keys_read_together_read_as_each_alone_and_count_as_many_reads) {
    statestore s;
    s.setInt("food", 12);
    s.setInt("wood", -3);
    s.setString("wall", "outer");
    const std::string made = "steel";
    s.setInt(made, 7);
    const std::string unknown = "fodo";
    // Set, absent, a text key, a name made at run time, and one outside the table.
    const std::vector<store_key> keys = {"food", "wood", "prism", "wall", made, unknown};
    // Filled with -1 so that a slot getInts leaves untouched shows up: absent and unknown keys
    // read as 0.
    std::vector<std::int32_t> together(keys.size(), -1);
    const auto before = s.accesses().reads;
    s.getInts(keys, together);
    // Reads are counted per key and not per call: six keys add six, the text key and the unknown
    // one included.
    EXPECT_EQ(s.accesses().reads - before, keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i].name());
        // This second reading gives fodo its second fault; wall, a text key read as an integer,
        // adds no fault.
        EXPECT_EQ(together[i], s.getInt(keys[i]));
    }
    EXPECT_EQ(together[0], 12);
    EXPECT_EQ(together[4], 7);
    // The unknown name is a fault each time it is read, together or alone.
    EXPECT_EQ(s.take_key_faults().size(), 2U);
}

// An old file may hold a value of the other kind in a key of the table: it is
// kept as it was until the game writes that key, and reads as the default.
TEST(statestore, a_stored_value_of_the_other_kind_is_kept_until_written) {
    platform::memory_persistence disk;
    // The disk is filled directly because the store itself would refuse to write text to food or
    // an integer to wall.
    ASSERT_TRUE(disk.commit({false, {{"food", std::string("lots")}, {"wall", 2}}, {}, {}}));
    statestore s(&disk);
    s.check_keys(key_checking::lenient, nullptr);
    ASSERT_TRUE(s.load());
    EXPECT_EQ(s.getInt("food", 5), 5);
    EXPECT_EQ(s.getString("wall", "none"), "none");
    EXPECT_EQ(s.find("food"), platform::stored_value(std::string("lots")));
    // A change to a third key gives the commit something to save, so the checks show that saving
    // age leaves the two odd values in place.
    s.setInt("age", 2);
    ASSERT_TRUE(s.commit());
    EXPECT_EQ(disk.contents().at("food"), platform::stored_value(std::string("lots")));
    EXPECT_EQ(disk.contents().at("wall"), platform::stored_value(2));
    s.setInt("food", 7);
    s.setString("wall", "inner");
    ASSERT_TRUE(s.commit());
    EXPECT_EQ(disk.contents().at("food"), platform::stored_value(7));
    EXPECT_EQ(disk.contents().at("wall"), platform::stored_value(std::string("inner")));
    EXPECT_EQ(s.size(), 3U);
}

TEST(read_once, each_key_is_read_from_the_store_once_and_each_keeps_its_own_value) {
    statestore s;
    s.setInt("food", 5);
    s.setInt("wood", 7);
    const auto before = s.accesses().reads;
    read_once held(s);
    EXPECT_EQ(held("food"), 5);
    EXPECT_EQ(held("wood"), 7);
    EXPECT_EQ(held("food"), 5);
    EXPECT_EQ(held("steel"), 0);
    EXPECT_EQ(held("wood"), 7);
    // Five calls, but three different keys: food, wood and steel cost one store read each, even
    // though steel is absent.
    EXPECT_EQ(s.accesses().reads - before, 3U);
    // A key made at run time is read each time it is asked for, and right.
    EXPECT_EQ(held(std::string("food")), 5);
    EXPECT_EQ(held(std::string("food")), 5);
    EXPECT_EQ(s.accesses().reads - before, 5U);
    // More keys than it keeps: the rest are read as they come, still right.
    const std::vector<std::string> names = {"population",     "manpower",         "stability",      "day",
                                            "foodfarms",      "timbercamps",      "steelfoundries", "militarypolice",
                                            "scoutinglegion", "stationaryguard",  "expedition",     "scoutcrate",
                                            "scoutoutpost",   "conscription",     "tutorialstep",   "totaltitanskilled",
                                            "epochminutes",   "lastepochminutes", "startepoch",     "age",
                                            "prism"};
    // Each key gets its own value, 100 to 120, so an answer that belongs to another key is caught.
    for (std::size_t i = 0; i < names.size(); ++i) s.setInt(names[i], static_cast<std::int32_t>(i) + 100);
    read_once many(s);
    // The second pass asks again for keys that are held and for those that did not fit, and both
    // must give the same values as before.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(many(store_key::composed(names[i])), static_cast<std::int32_t>(i) + 100) << names[i];
        }
    }
}

TEST(statestore, additions_saturate_at_the_32_bit_limits) {
    statestore s;
    // The true sum would be 95 above the maximum and stays at the maximum; further down, min + 1 -
    // 10 would be 9 under the minimum and stays at the minimum.
    s.setInt("food", std::numeric_limits<std::int32_t>::max() - 5);
    s.addInt("food", 100);
    EXPECT_EQ(s.getInt("food"), std::numeric_limits<std::int32_t>::max());
    s.setInt("stability", std::numeric_limits<std::int32_t>::min() + 1);
    s.addInt("stability", -10);
    EXPECT_EQ(s.getInt("stability"), std::numeric_limits<std::int32_t>::min());
}

TEST(statestore, commits_only_what_changed_and_nothing_when_nothing_did) {
    platform::memory_persistence disk;
    statestore s(&disk);
    s.setInt("food", 5000);
    s.setString("wall", "outer");
    ASSERT_TRUE(s.commit());
    EXPECT_EQ(disk.commits(), 1);

    s.setInt("food", 5000);  // same value: no change
    ASSERT_TRUE(s.commit());
    EXPECT_EQ(disk.commits(), 1);

    // One commit carries both the wipe and the new key, so food and wall are gone from the disk
    // and prism remains.
    s.deleteAll();
    s.setInt("prism", 40);
    ASSERT_TRUE(s.commit());
    EXPECT_EQ(disk.commits(), 2);
    EXPECT_EQ(disk.contents().size(), 1U);

    statestore reopened(&disk);
    ASSERT_TRUE(reopened.load());
    EXPECT_EQ(reopened.getInt("prism"), 40);
    EXPECT_EQ(reopened.getInt("food"), 0);
}

// What is worked out from the store alone is kept while its revision reads
// the same: every change to a key or an own entry moves it, and a write of
// the value already held does not.
TEST(statestore, the_revision_moves_with_every_change_and_with_no_same_value_write) {
    platform::memory_persistence disk;
    statestore s(&disk);
    s.setInt("food", 5000);
    s.setString("titanlocation", "North");
    s.setInt(std::string("fodo"), 3);  // kept by name, and reported
    s.set_own_int(own_keys::report_back[0], 7);
    // Committing first means the commit row below has nothing left to save, and gives the load row
    // a saved game to return to.
    ASSERT_TRUE(s.commit());
    struct row {
        const char* what;
        void (*act)(statestore&);
        bool moves;
    };
    // The rows run in order on one store, so each starts from what the rows before it left: the
    // addition takes food from 4000 to 4001. The rows that must not move the revision come first,
    // while the values still match those set above. The own entry made with 0 counts as a change
    // because it did not exist before.
    const row rows[] = {
        {"the same integer", [](statestore& t) { t.setInt("food", 5000); }, false},
        {"the same text", [](statestore& t) { t.setString("titanlocation", "North"); }, false},
        {"the same loose key", [](statestore& t) { t.setInt(std::string("fodo"), 3); }, false},
        {"the same own entry", [](statestore& t) { t.set_own_int(own_keys::report_back[0], 7); }, false},
        {"a read", [](statestore& t) { (void)t.getInt("food"); }, false},
        {"a commit", [](statestore& t) { (void)t.commit(); }, false},
        {"an integer changed", [](statestore& t) { t.setInt("food", 4000); }, true},
        {"an addition", [](statestore& t) { t.addInt("food", 1); }, true},
        {"a text changed", [](statestore& t) { t.setString("titanlocation", "East"); }, true},
        {"a loose key changed", [](statestore& t) { t.setInt(std::string("fodo"), 4); }, true},
        {"an own entry changed", [](statestore& t) { t.set_own_int(own_keys::report_back[0], 8); }, true},
        {"an own entry made", [](statestore& t) { t.set_own_int(own_keys::report_back[1], 0); }, true},
        {"the saved game loaded", [](statestore& t) { (void)t.load(); }, true},
        {"everything wiped", [](statestore& t) { t.deleteAll(); }, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        const std::uint64_t before = s.revision();
        r.act(s);
        EXPECT_EQ(s.revision() != before, r.moves);
    }
}

TEST(statestore, a_failed_commit_keeps_the_changes_for_the_next_one) {
    platform::memory_persistence disk;
    statestore s(&disk);
    disk.set_failing(true);
    s.setInt("food", 12);
    EXPECT_FALSE(s.commit());
    EXPECT_TRUE(s.has_changes());
    disk.set_failing(false);
    // No write is repeated after the failure: this commit must send 12 from what the store kept
    // pending.
    EXPECT_TRUE(s.commit());
    EXPECT_EQ(std::get<std::int32_t>(disk.contents().at("food")), 12);
}

// Keys of the table and keys outside it (an old file's) live apart in the
// store; to the game they are one map, written, saved, listed and cleared
// alike.
RC_GTEST_PROP(statestore, behaves_as_one_map_of_its_writes_and_saves_exactly_what_changed, ()) {
    const std::vector<std::string> names = {"food", "age", "wall", "lang", "oldkey", "retired"};
    // Integers go to keys that are not text keys, text to wall, lang and oldkey. A write of the
    // wrong kind to a table key would be refused by the store but recorded in the model, and the
    // two would part.
    const auto text_key = [](const std::string& k) { return k == "wall" || k == "lang"; };
    platform::memory_persistence disk;
    // saved follows the disk and changes at a commit; model follows the store and changes at every
    // write.
    std::map<std::string, platform::stored_value> saved = {{"oldkey", 7}, {"food", 3}};
    RC_ASSERT(static_cast<bool>(disk.commit({false, {{"oldkey", 7}, {"food", 3}}, {}, {}})));
    statestore s(&disk);
    s.check_keys(key_checking::lenient, nullptr);
    RC_ASSERT(static_cast<bool>(s.load()));
    std::map<std::string, platform::stored_value> model = saved;

    const int steps = *rc::gen::inRange(1, 40);
    for (int step = 0; step < steps; ++step) {
        const std::string key = *rc::gen::elementOf(names);
        // A literal key carries its row; the same name made at run time does not.
        const bool literal = *rc::gen::arbitrary<bool>();
        switch (*rc::gen::inRange(0, 4)) {
            case 0: {
                if (text_key(key)) break;
                // The five values -2 to 2 are few enough that a key is often given the value it
                // already holds.
                const std::int32_t value = *rc::gen::inRange(-2, 3);
                if (literal && key == "food") {
                    s.setInt("food", value);
                } else {
                    s.setInt(key, value);
                }
                model[key] = value;
                break;
            }
            case 1: {
                if (!text_key(key) && key != "oldkey") break;
                const std::string value = *rc::gen::element<std::string>("", "outer", "en");
                s.setString(key, value);
                model[key] = value;
                break;
            }
            case 2:
                // A wipe comes in about one of 32 steps, 1/4 times 1/8, which leaves the maps time
                // to fill; otherwise this case changes nothing and the checks just run again.
                if (*rc::gen::inRange(0, 8) == 0) {
                    s.deleteAll();
                    model.clear();
                }
                break;
            default:
                RC_ASSERT(static_cast<bool>(s.commit()));
                saved = model;
                RC_ASSERT(!s.has_changes());
                break;
        }
        RC_ASSERT(s.size() == model.size());
        std::vector<std::string> keys;
        for (const auto& [k, v] : model) keys.push_back(k);
        RC_ASSERT(s.sorted_keys() == keys);
        for (const std::string& k : names) {
            const auto found = s.find(k);
            const auto expected = model.find(k);
            RC_ASSERT(found.has_value() == (expected != model.end()));
            if (found) RC_ASSERT(*found == expected->second);
        }
        // Checked after every step, this catches a write or a wipe that reaches the disk before a
        // commit.
        RC_ASSERT(disk.contents() == saved);
    }
    RC_ASSERT(static_cast<bool>(s.commit()));
    RC_ASSERT(disk.contents() == model);
    statestore reopened(&disk);
    reopened.check_keys(key_checking::lenient, nullptr);
    RC_ASSERT(static_cast<bool>(reopened.load()));
    RC_ASSERT(reopened.sorted_keys() == s.sorted_keys());
}

}  // namespace
}  // namespace durnhollow
