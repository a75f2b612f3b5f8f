/*
 * Plays the tutorial as a player would and compares each toast with a timetable: its screen, the
 * moment it came, its text and how long it stays. The game helper records the messages frame by
 * frame, and times count from the latest opening of the screen, so they start over when the player
 * returns to it. The first test walks through the whole script in English. The others cover the
 * opening in each language, the chooser that comes up when none is set, and a language without
 * texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/tutorial_game.h"
#include "ui/tutorialtexts.h"

namespace durnhollow {
namespace {

using testing::tutorial_game;

// One and a half frames at 60 a second, which is tiny beside the seconds between two messages, so
// a message in the wrong place cannot pass.
constexpr double frame_slack = 1.5 / 60.0;

// Holds plain pointers, so the texts must outlive the comparison. Literals do; built strings have
// to be kept by the caller.
struct expected_toast {
    const char* screen;
    double at;  // seconds after that screen opened
    const char* text;
    float seconds;
};

void expect_toasts(const std::vector<tutorial_game::shown>& got, const std::vector<expected_toast>& want) {
    // A wrong count ends the comparison here, before the loop could index past the shorter list.
    // It leaves only this function, and the calling test goes on.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].text, want[i].text) << "message " << i;
        EXPECT_EQ(got[i].screen, want[i].screen) << want[i].text;
        EXPECT_NEAR(got[i].at, want[i].at, frame_slack) << want[i].text;
        EXPECT_EQ(got[i].seconds, want[i].seconds) << want[i].text;
    }
}

// The player follows the lit tab and goes back each time the script says so.
TEST(tutorial, the_whole_script_in_english_on_its_timetable) {
    tutorial_game t;
    t.open("SampleScene 1");
    // Each run ends shortly after the last message due on its screen, here the one at 31 seconds.
    // A shorter run would press the next button before the script is ready for it, and press fails
    // on a button that is not yet interactable.
    t.run(31.5);
    t.press("economyforboot");
    t.run(16);
    t.press("back");
    t.run(16);
    t.press("armyforboot");
    // The army screen has the longest talk, with its last message at 79 seconds.
    t.run(80);
    t.press("back");
    t.run(2);
    t.press("politicsforboot");
    t.run(36);
    t.press("back");
    t.run(2);
    t.press("technologyforboot");
    t.run(16);
    t.press("back");
    t.run(20.5);

    const char* main = "SampleScene 1";
    // Rows stand in the order shown. Each block of main rows is a separate visit with its own
    // clock: 10.4 follows the return from the economy screen, not the opening message at 3.
    expect_toasts(
        t.toasts,
        {
            {main, 3, "Welcome to Durnhollow!", 5},
            {main, 10, "Titans have emerged and endangered humans, eradicating most of humanity", 6},
            {main, 18, "The last remaining stronghold is yours, population: 100K", 6},
            {main, 26, "Protecting your nation from the titans are 3 walls", 3},
            {main, 31, "Let's check out the economy tab", 3},
            {"Economy", 1, "in the economy tab you can build up your resource buildings", 5},
            {"Economy", 8, "keep in mind that stability and destroyed walls influence your economy", 5},
            {"Economy", 15, "wait something is happening\nlet's go back", 3},
            {main, 10.4, "Titans are coming in!", 3},
            {main, 15.4, "Let's check out the army tab", 3},
            {"army", 5, "At the top you can recruit military police to preserve order and stability,", 5},
            {"army", 14, "In the middle you can recruit scouting legions for expeditions beyond the walls", 5},
            {"army", 22,
             "Scouts can discover which direction titans will come from, discover new technologies and "
             "treasures",
             6},
            {"army", 31,
             "To send these scouts on expedition fill in direction, amount, distance and tap Send on "
             "expedition",
             6},
            {"army", 41,
             "In the bottom you can recruit stationary guards to protect the walls from titans when they "
             "attack",
             6},
            {"army", 51, "To move guards, fill in the amount you want to appear at a wall and tap Reinforce this wall",
             6},
            {"army", 61, "Luckily there are already guards defending the walls as you can see on the map", 5},
            {"army", 70, "Guards will automatically fight without your assistance", 4},
            {"army", 79, "let's go back", 3},
            {main, 1, "Let's check out the politics tab", 3},
            {"politics", 5, "Here you can pick your preffered ideology which reflects your playstyle", 5},
            {"politics", 15,
             "From here you can also get more manpower and request decisions like reclaiming a destroyed "
             "wall",
             6},
            {"politics", 25,
             "After you pick your preffered political ideology, you can tap the scroll icon to open the "
             "special decisions page",
             6},
            {"politics", 35, "Read and tap the button of your preffered ideology and let's go back", 6},
            {main, 1, "Let's check out the technology tab", 3},
            {"technology", 1, "Here you can research things like better equipment and new buildings", 6},
            {"technology", 9, "Remember that you can scroll sideways to see more", 4},
            {"technology", 15, "let's go back", 3},
            {main, 7, "Finally, how you lead your nation is up to you to decide and strategize", 6},
            {main, 15, "Now, Give up your heart for humanity!", 4},
        });

    statestore& s = t.store();
    // The final values are read 20.5 seconds into the last visit, after its closing message at 15.
    EXPECT_EQ(s.getInt("tutorialstep"), 9);
    EXPECT_EQ(s.getInt("firstboot"), 1);
    EXPECT_EQ(s.getInt("shownotif"), 1);
    for (const char* tab : {"economyforboot", "armyforboot", "politicsforboot", "technologyforboot"}) {
        EXPECT_TRUE(t.widget(tab).interactable()) << tab;
    }
    // The rest of the script says nothing more.
    t.run(70);
    // The same 30 messages as in the table above, so 70 further seconds added none.
    EXPECT_EQ(t.toasts.size(), 30U);
}

// Stage 0 in every language: its own texts, and the second message stays a
// second longer in English only.
TEST(tutorial, the_opening_speaks_the_chosen_language) {
    for (const std::string_view lang : tutorial_languages) {
        // The constructor takes a null-terminated text, which a string_view does not promise. The
        // temporary string lives until the constructor has returned.
        tutorial_game t(std::string(lang).c_str());
        t.open("SampleScene 1");
        t.run(31.5);
        const float second = lang == "eng" ? 6.0f : 5.0f;
        std::vector<expected_toast> want;
        // Each entry is a step number, then the second at which its message comes and the seconds
        // it stays. The step number is also the key to its text.
        const std::pair<std::int32_t, std::pair<double, float>> steps[] = {
            {1, {3, 5.0f}}, {2, {10, second}}, {3, {18, 6.0f}}, {4, {26, 3.0f}}, {5, {31, 3.0f}}};
        std::vector<std::string> texts;
        // The expected texts come from the lookup itself, so this checks that the right entry is
        // shown at the right time, not how it is worded.
        for (const auto& [step, timing] : steps) texts.emplace_back(find_tutorialtext(step, lang));
        // A second loop on purpose: the pointers are taken once texts has stopped growing, because
        // growth can move the strings and leave earlier pointers dangling.
        for (std::size_t i = 0; i < texts.size(); ++i) {
            want.push_back({"SampleScene 1", steps[i].second.first, texts[i].c_str(), steps[i].second.second});
        }
        SCOPED_TRACE(std::string(lang));
        expect_toasts(t.toasts, want);
    }
}

TEST(tutorial, with_no_language_the_chooser_opens_then_the_opening_plays_in_the_one_chosen) {
    // The null leaves the lang key unset, which sends the player to the chooser instead of
    // starting the opening.
    tutorial_game t(nullptr);
    t.open("SampleScene 1");
    t.run(0.5);
    EXPECT_EQ(t.screen(), "lang");
    EXPECT_EQ(t.store().getInt("tutorialstep"), 0);
    t.press("langpt");
    // The press also runs one frame, and within it the main screen is already open again.
    EXPECT_EQ(t.screen(), "SampleScene 1");
    EXPECT_TRUE(t.run_until_shown("Bem-vindo ao Durnhollow!", 4));
    // Three seconds from the return, not from the first opening: the visit before the chooser does
    // not count towards the wait.
    EXPECT_NEAR(t.toasts.back().at, 3, frame_slack);
    EXPECT_EQ(t.toasts.size(), 1U);
}

TEST(tutorial, an_unknown_language_shows_no_message_and_the_script_still_goes_on) {
    tutorial_game t("de");
    t.open("SampleScene 1");
    t.run(31.5);
    // Without a text the step shows nothing but still waits its time, so the economy tab is lit by
    // 31.5 seconds just as in English.
    EXPECT_TRUE(t.toasts.empty());
    EXPECT_TRUE(t.widget("economyforboot").interactable());
    EXPECT_TRUE(t.widget("arrow1").visible());
    t.press("economyforboot");
    t.run(16);
    t.press("back");
    // Long enough for the wave at 3.5 seconds and for the army tab to be lit after the flash.
    t.run(16);
    EXPECT_TRUE(t.toasts.empty());
    EXPECT_EQ(t.store().getInt("preparetitans"), 0);  // the first wave came all the same
    EXPECT_TRUE(t.widget("armyforboot").interactable());
}

}  // namespace
}  // namespace durnhollow
