/*
 * Tests exporting and importing a saved game through the widgets of the settings screen, with the
 * real zlib codec and fake clipboard and save files. The fixture extends running_game with an open
 * settings screen and a known amount of food. An export is compared with the line game_save makes
 * from the same store. An import is followed from the pasted text through the question to the
 * backup, and snapshots of the store show that a refused, declined or failed one changed nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/real/zlib_save_codec.h"
#include "state/game_save.h"
#include "state/screennames.h"
#include "tests/game/running_game.h"
#include "ui/save_buttons.h"

namespace durnhollow::testing {
namespace {

using ::testing::HasSubstr;

struct settings_saves : running_game {
    settings_saves() : running_game({std::string(screen_names::settings)}) {
        // The base class has already opened the screen by now. codec is a member, so it can first
        // be handed over here, in the body, and not while the base is being built.
        game.world.saves.use(codec);
        store().setInt("food", 4321);
        game.runtime->commit();
    }

    bool shown(const std::string& name) { return widget(name).visible(); }
    std::string message() { return text("savemessage"); }
    // The line another game of this minute would export.
    static std::string other_game(std::int32_t food) {
        // Builds a whole second game, so the line is a well-formed export with its own checksum.
        // That game is gone on return and only the text is left.
        settings_saves other;
        other.store().setInt("food", food);
        return game_save(other.codec).export_text(other.store());
    }

    platform::zlib_save_codec codec;
};

TEST(settings_saves, export_copies_the_line_writes_its_file_and_says_where) {
    settings_saves game;
    game.press("exportbutton");
    // Made again from the store after the press, so the export must leave the store as it was for
    // the two lines to match.
    const std::string line = game_save(game.codec).export_text(game.store());
    EXPECT_THAT(game.game.world.clipboard.copied(), ::testing::ElementsAre(line));
    EXPECT_THAT(game.game.world.saves.exports, ::testing::ElementsAre(line));
    EXPECT_TRUE(game.shown("savemessage"));
    EXPECT_FALSE(game.shown("exportbutton"));
    EXPECT_THAT(game.message(), HasSubstr("copied to the clipboard and written to exports/durnhollow-1.txt"));
    // The buttons come back after a while.
    game.game.run(save_buttons::message_seconds + 0.5);
    EXPECT_TRUE(game.shown("exportbutton"));
    EXPECT_FALSE(game.shown("savemessage"));

    // A file that cannot be written is said; the clipboard still has the line.
    game.game.world.saves.fail_with("no space left on device");
    game.press("exportbutton");
    EXPECT_THAT(game.message(), HasSubstr("copied to the clipboard; no file was written: no space left on device"));
}

TEST(settings_saves, a_refused_import_says_why_and_changes_nothing) {
    settings_saves game;
    const auto before = game.snapshot();
    const std::string good = settings_saves::other_game(5);
    // The texts get further one by one: blanks count as no paste, "hello" is not recognised, half
    // a line is cut short, and a line of full length with its last 16 characters replaced fails on
    // the checksum.
    const struct {
        const char* name;
        std::string pasted;
        const char* says;
    } cases[] = {
        {"nothing pasted", "  ", "Paste a saved game's line into the field first."},
        {"another text", "hello", "The save is refused: this is not a Durnhollow save"},
        {"cut short", good.substr(0, good.size() / 2), "The save is refused: the save is cut short"},
        {"changed", good.substr(0, good.size() - 16) + "0123456789abcdef", "checksum does not match"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.type("importfield", c.pasted);
        game.press("importbutton");
        EXPECT_THAT(game.message(), HasSubstr(c.says));
        EXPECT_FALSE(game.shown("importconfirm"));
        EXPECT_EQ(game.snapshot(), before);
        game.press("savemessage");  // a press on the message brings the buttons back
        EXPECT_TRUE(game.shown("importbutton"));
    }
    // A backup is written for an import that goes ahead, so refused ones must leave none.
    EXPECT_TRUE(game.game.world.saves.replaced.empty());
}

TEST(settings_saves, an_import_is_asked_about_first_and_keeps_the_game_it_replaces) {
    settings_saves game;
    const auto before = game.snapshot();
    // Taken before anything is imported, to be compared with the backup at the end.
    const std::string replaced = game_save(game.codec).export_text(game.store());
    game.type("importfield", settings_saves::other_game(5));
    game.press("importbutton");
    ASSERT_TRUE(game.shown("importconfirm"));
    EXPECT_EQ(game.text("importquestion"), "Replace this game with the pasted one?");
    game.press("importno");
    EXPECT_EQ(game.snapshot(), before);
    EXPECT_TRUE(game.shown("importbutton"));

    // The backup of the replaced game failing stops the import.
    game.press("importbutton");
    // The failure is used up by one attempt: the second importyes below succeeds without a reset
    // in between.
    game.game.world.saves.fail_with("no space left on device");
    game.press("importyes");
    EXPECT_THAT(game.message(), HasSubstr("not imported: the current game could not be kept as a backup"));
    EXPECT_EQ(game.snapshot(), before);

    game.press("savemessage");
    game.press("importbutton");
    game.press("importyes");
    EXPECT_THAT(game.message(),
                HasSubstr("The game is imported; the one it replaced is kept in backups/replaced-by-import-1.txt"));
    EXPECT_EQ(game.store().getInt("food"), 5);
    EXPECT_THAT(game.game.world.saves.replaced, ::testing::ElementsAre(replaced));
    // A finished import empties the field. After importno and after the failed backup the pasted
    // line was still there, which is why it is typed only once.
    EXPECT_EQ(game.text("importfield"), "");
    // Saved, not only in memory.
    game.game.restart();
    EXPECT_EQ(game.store().getInt("food"), 5);
}

// Nothing of the screen's own moves or is covered by the export and import.
TEST(settings_saves, the_save_widgets_cover_none_of_the_screen_s_own) {
    settings_saves game;
    // A widget added to the save row has to be named here too, or it is counted as one of the
    // screen's own.
    const std::set<std::string> ours = {"saverow",      "exportbutton",  "importfield",
                                        "importbutton", "importconfirm", "importquestion",
                                        "importyes",    "importno",      "savemessage"};
    // The comparisons are strict, so frames that only touch do not overlap: one ending at x 10 and
    // one starting at x 10 give 10 < 10, which is false.
    const auto overlap = [](const engine::rect& a, const engine::rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    for (const auto& mine : game.game.screen().widgets()) {
        if (!ours.contains(mine->name())) continue;
        for (const auto& theirs : game.game.screen().widgets()) {
            // The save widgets may cover one another, and everything may lie over the background.
            if (ours.contains(theirs->name()) || theirs->name() == "background") continue;
            SCOPED_TRACE(mine->name() + " and " + theirs->name());
            EXPECT_FALSE(overlap(mine->placed_frame(), theirs->placed_frame()));
        }
    }
}

}  // namespace
}  // namespace durnhollow::testing
