#include "state/statestore.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/fake/memory_persistence.h"

namespace durnhollow {
namespace {

TEST(statestore, absent_keys_read_as_their_defaults) {
    statestore s;
    EXPECT_EQ(s.getInt("food"), 0);
    EXPECT_EQ(s.getInt("age", 1), 1);
    EXPECT_EQ(s.getString("wall"), "");
    EXPECT_EQ(s.getString("lang", "no"), "no");
}

TEST(statestore, a_key_holds_one_kind_and_the_other_kind_reads_as_default) {
    statestore s;
    s.setString("wall", "outer");
    EXPECT_EQ(s.getInt("wall", 7), 7);
    s.setInt("wall", 3);
    EXPECT_EQ(s.getString("wall", "gone"), "gone");
    EXPECT_EQ(s.getInt("wall"), 3);
    s.setString("northmove", "");
    ASSERT_TRUE(s.find("northmove").has_value());
    EXPECT_EQ(s.getString("northmove", "default"), "");
}

TEST(statestore, additions_saturate_at_the_32_bit_limits) {
    statestore s;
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

TEST(statestore, a_failed_commit_keeps_the_changes_for_the_next_one) {
    platform::memory_persistence disk;
    statestore s(&disk);
    disk.set_failing(true);
    s.setInt("food", 12);
    EXPECT_FALSE(s.commit());
    EXPECT_TRUE(s.has_changes());
    disk.set_failing(false);
    EXPECT_TRUE(s.commit());
    EXPECT_EQ(std::get<std::int32_t>(disk.contents().at("food")), 12);
}

}  // namespace
}  // namespace durnhollow
