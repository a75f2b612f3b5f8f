/*
 * Checks that a game can be exported as one line of text and imported into another game, whole or
 * not at all. saving_game runs a game with a save codec beside it and notes the games that imports
 * replaced. The first test carries a played game across and through a restart, the second takes
 * the line apart, and the third feeds in bad lines and expects a precise refusal and an unchanged
 * game. For the third, edited() unpacks a good line, changes its JSON and seals it again, while
 * deflated_zeros() makes a text that inflates to a huge one.
 */
#include "state/game_save.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/real/zlib_save_codec.h"
#include "state/screennames.h"
#include "tests/game/running_game.h"

namespace durnhollow::testing {
namespace {

using ::testing::HasSubstr;
using codec_t = platform::zlib_save_codec;

struct saving_game : running_game {
    saving_game() : running_game({std::string(screen_names::economy)}) {}

    std::string exported() { return saves.export_text(store()); }
    // Hands over start as the minute against which stamps from the future are judged. The callback
    // receives the text of the game being replaced and records it, so a test can tell whether a
    // replacement took place.
    platform::result import(const std::string& text) {
        return saves.import_text(store(), text, start, [this](const std::string& old_game) {
            replaced.push_back(old_game);
            return platform::result::success();
        });
    }

    codec_t codec;
    // Must stay below codec: members are built in the order of their declaration, and this one is
    // built from the codec.
    game_save saves{codec};
    std::vector<std::string> replaced;
};

// A save whose JSON is the good one's, changed by `edit`.
std::string edited(const std::string& good, const std::function<void(nlohmann::json&)>& edit) {
    platform::save_document document;
    EXPECT_TRUE(codec_t().decode(good, document));
    // Both members exist from the start, so a save with no journal rows still carries an empty
    // array and is not refused for having no "journal".
    nlohmann::json root = nlohmann::json::parse(R"({"keys":{},"journal":[]})");
    for (const auto& e : document.keys) {
        nlohmann::json value;
        // The stored value is a variant, so each kind is tried in turn, and a number stays a JSON
        // number instead of becoming text.
        if (const auto* n = std::get_if<std::int64_t>(&e.value)) value = *n;
        if (const auto* s = std::get_if<std::string>(&e.value)) value = *s;
        root["keys"][e.key] = {{"kind", e.kind}, {"value", value}};
    }
    for (const auto& e : document.journal)
        root["journal"].push_back({{"minute", e.minute}, {"kind", e.kind}, {"details", e.details}});
    edit(root);
    // The envelope gets a fresh checksum over the changed JSON. Without it each edited save would
    // be refused for its checksum, before the edit itself was looked at.
    return codec_t::envelope(root.dump());
}

// Deflates `size` zeros a chunk at a time: a bomb, without holding it.
std::string deflated_zeros(std::size_t size) {
    // Zeroing the struct leaves the allocator fields null, which makes zlib use its own.
    z_stream z{};
    deflateInit(&z, Z_BEST_COMPRESSION);
    const std::string chunk(1 << 20, '0');
    std::string out;
    char buffer[1 << 16];
    // A size of 1 << 30 takes 1024 rounds of 1 MiB. The inner loop uses up the input of its round,
    // so the same chunk can be handed over again.
    for (std::size_t left = size; left > 0 || z.avail_in > 0;) {
        // Decided before left is reduced: the round that takes the remainder is the one that must
        // pass Z_FINISH.
        const bool last = left <= chunk.size();
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk.data()));
        z.avail_in = static_cast<uInt>(std::min(left, chunk.size()));
        left -= z.avail_in;
        int status = Z_OK;
        // A full output buffer means deflate may hold more, so it is called again. In the last
        // round it is also called until Z_STREAM_END, or the end of the stream would be lost.
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            status = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            out.append(buffer, sizeof buffer - z.avail_out);
        } while (z.avail_out == 0 || (last && status != Z_STREAM_END));
        if (last) break;
    }
    deflateEnd(&z);
    return out;
}

TEST(game_save, a_played_game_carried_to_another_plays_on_with_every_key_and_the_replaced_game_is_kept) {
    saving_game from;
    from.store().setInt("food", 12345);
    from.store().setString("northmove", "stationaryguard");
    from.at_minute(running_game::start + 30);
    from.store().append_journal({running_game::start + 5, "battle", "direction=north"});
    from.store().commit();
    const auto carried = from.snapshot();
    std::vector<platform::journal_row> carried_journal;
    ASSERT_TRUE(from.store().load_journal(carried_journal));
    ASSERT_FALSE(carried_journal.empty());
    const std::string line = from.exported();
    EXPECT_TRUE(line.starts_with("durnhollow-save-1:")) << line;

    saving_game to;
    to.store().setInt("food", 1);
    // A key that the carried game did not set: the equal snapshots below show that the import
    // replaces the old game and does not merge with it.
    to.store().setInt("wood", 2);
    to.store().append_journal({running_game::start - 99, "newwave", "direction=east"});
    to.store().commit();
    // Taken before the import, as the text that the callback must be given.
    const std::string before = to.exported();
    // The second import runs only when the assertion fails, because gtest evaluates the streamed
    // message only then. Otherwise replaced would hold two games.
    ASSERT_TRUE(to.import(line)) << to.import(line).error;
    EXPECT_EQ(to.snapshot(), carried);
    ASSERT_EQ(to.replaced.size(), 1u);
    EXPECT_EQ(to.replaced.front(), before);
    // Exactly what was carried, on disk too, the journal in place of the
    // replaced game's.
    to.game.restart();
    EXPECT_EQ(to.snapshot(), carried);
    std::vector<platform::journal_row> journal;
    ASSERT_TRUE(to.store().load_journal(journal));
    EXPECT_EQ(journal, carried_journal);
    // Exporting the imported game gives the same line letter for letter, so the encoding has to
    // depend on the content alone, not on the order of writes.
    EXPECT_EQ(to.exported(), line);
}

TEST(game_save, the_line_is_the_prefix_the_deflated_json_and_its_checksum) {
    saving_game game;
    const std::string line = game.exported();
    const auto first = line.find(':');
    const auto second = line.rfind(':');
    ASSERT_NE(first, second);
    const std::string body = line.substr(first + 1, second - first - 1);
    // The alphabet leaves out the colon, so the two separators stay unambiguous, and the padding
    // sign too.
    EXPECT_EQ(body.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos);
    platform::save_document document;
    ASSERT_TRUE(codec_t().decode(line, document));
    EXPECT_EQ(document.keys.size(), game.store().sorted_keys().size());
    const std::string json = R"({"journal":[],"keys":{"food":{"kind":"integer","value":5}}})";
    EXPECT_EQ(codec_t::envelope(json),
              "durnhollow-save-1:" + codec_t::base64url(codec_t::deflate(json)) + ":" + codec_t::checksum(json));
    // The checksum is the first 16 hex digits of the SHA-256, that is 8 of its 32 bytes.
    EXPECT_EQ(codec_t::checksum("abc"), "ba7816bf8f01cfea");  // SHA-256 of "abc"
}

TEST(game_save, a_bad_save_is_refused_naming_what_is_wrong_and_the_game_stays_as_it_was) {
    saving_game game;
    game.store().setInt("food", 777);
    const std::string good = game.exported();
    const std::string json = R"({"journal":[],"keys":{"food":{"kind":"integer","value":5}}})";
    const std::string sum = good.substr(good.rfind(':') + 1);
    // The checksum here is of a single "0" and does not match, yet the refusal must speak of the
    // size: the limit has to stop the inflating before any checksum is compared.
    const std::string bomb =
        "durnhollow-save-1:" + codec_t::base64url(deflated_zeros(std::size_t{1} << 30)) + ":" + codec_t::checksum("0");
    // Each row has a text to import and a part of the message it must give. The prefix is 18
    // characters long, so find(':', 18) passes its colon and finds the one before the checksum,
    // and position 30 lies inside the body. The two range rows lie one past each end of 32 bits.
    const struct {
        const char* name;
        std::string text;
        const char* says;
    } cases[] = {
        {"empty", "", "not a Durnhollow save"},
        {"another program's text", "hello", "not a Durnhollow save"},
        {"newer version", codec_t::envelope(json, 2), "version 2, newer than this game reads (1)"},
        {"no version", "durnhollow-save-x:abc:0123456789abcdef", "version is missing"},
        {"truncated in the middle", good.substr(0, good.size() / 2), "cut short"},
        {"truncated checksum", good.substr(0, good.size() - 3), "cut short"},
        {"truncated body", good.substr(0, good.find(':', 18) - 8) + ":" + sum, "damaged or cut short"},
        {"doubled", good + good, "two saves pasted together"},
        {"doubled on two lines", good + "\n" + good, "two saves pasted together"},
        {"not base64url", good.substr(0, 30) + "!" + good.substr(31), "not base64url"},
        {"wrong checksum", good.substr(0, good.size() - 16) + "0123456789abcdef", "checksum does not match"},
        {"inflates to a gibibyte", bomb, "more than 1 MiB"},
        {"not JSON", codec_t::envelope("{keys"), "not valid JSON"},
        {"no keys", codec_t::envelope(R"({"journal":[]})"), "no \"keys\""},
        {"no journal", codec_t::envelope(R"({"keys":{}})"), "no \"journal\""},
        {"stranger key",
         edited(good,
                [](auto& j) {
                    j["keys"]["gold"] = {{"kind", "integer"}, {"value", 1}};
                }),
         "\"gold\", not a key of the game"},
        {"wrong kind", edited(good, [](auto& j) { j["keys"]["food"]["kind"] = "text"; }),
         "\"food\" is of kind integer, the save says \"text\""},
        {"text for a number", edited(good, [](auto& j) { j["keys"]["food"]["value"] = "lots"; }),
         "\"food\" is not a whole number"},
        {"fraction", edited(good, [](auto& j) { j["keys"]["food"]["value"] = 1.5; }), "not a whole number"},
        {"out of range", edited(good, [](auto& j) { j["keys"]["food"]["value"] = 2147483648LL; }),
         "\"food\" does not fit in 32 bits"},
        {"below range", edited(good, [](auto& j) { j["keys"]["wood"]["value"] = -2147483649LL; }),
         "\"wood\" does not fit in 32 bits"},
        {"stamped two days ahead",
         edited(good, [](auto& j) { j["keys"]["epochminutes"]["value"] = running_game::start + 2 * 24 * 60; }),
         "\"epochminutes\" is more than a day after"},
        {"journal entry of no shape", edited(good, [](auto& j) { j["journal"].push_back("x"); }),
         "journal entry 1 is not a whole minute, a kind and details"},
        {"journal entry with a stranger part",
         edited(good,
                [](auto& j) {
                    // The three expected parts are right; the fourth alone must get the entry
                    // refused.
                    j["journal"].push_back({{"minute", 1}, {"kind", "battle"}, {"details", ""}, {"more", 1}});
                }),
         "journal entry 1 is not"},
        {"journal minute past 32 bits",
         edited(good,
                [](auto& j) {
                    // This is 2 to the power 32, whose low 32 bits are zero. Narrowed before the
                    // range check, it would pass as minute 0.
                    j["journal"].push_back({{"minute", 4294967296LL}, {"kind", "battle"}, {"details", ""}});
                }),
         "journal entry 1 has a minute that does not fit in 32 bits"},
        {"journal entry two days ahead",
         edited(good,
                [](auto& j) {
                    // A good entry comes first, so the message has to name entry 2: entries are
                    // counted from one.
                    j["journal"].push_back({{"minute", 1}, {"kind", "battle"}, {"details", ""}});
                    j["journal"].push_back(
                        {{"minute", running_game::start + 2 * 24 * 60}, {"kind", "battle"}, {"details", ""}});
                }),
         "journal entry 2 is more than a day after"},
    };
    // One game serves all the cases, so a trace left by one refusal would show in the cases after
    // it.
    const auto before = game.snapshot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::result r = game.import(c.text);
        EXPECT_FALSE(r);
        EXPECT_THAT(r.error, HasSubstr(c.says));
        EXPECT_EQ(game.snapshot(), before);
        EXPECT_TRUE(game.replaced.empty());
    }
    // Exactly one day ahead, 1440 minutes, is still accepted. It also shows that a save rebuilt by
    // edited() can be imported, so the refusals above come from their edits.
    EXPECT_TRUE(
        game.import(edited(good, [](auto& j) { j["keys"]["epochminutes"]["value"] = running_game::start + 24 * 60; })));
}

}  // namespace
}  // namespace durnhollow::testing
