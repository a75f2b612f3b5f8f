#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "ui/tutorialsteps.h"
#include "ui/tutorialtexts.h"

namespace durnhollow {
namespace {

// A step shows a text exactly when its timing gives the text a duration, and
// then in every language, each keeping the English line breaks.
TEST(tutorial_texts, every_step_that_speaks_has_one_text_in_each_of_the_six_languages) {
    for (const tutorialstep& step : tutorialsteps) {
        const bool speaks = step.toast > 0.0f;
        const std::string_view english = find_tutorialtext(step.number, "eng");
        for (const std::string_view lang : tutorial_languages) {
            const std::string_view text = find_tutorialtext(step.number, lang);
            SCOPED_TRACE("step " + std::to_string(step.number) + " in " + std::string(lang));
            EXPECT_EQ(!text.empty(), speaks);
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::count(english.begin(), english.end(), '\n'));
            if (lang != "eng" && speaks) {
                EXPECT_NE(text, english);
            }
        }
    }
}

TEST(tutorial_texts, the_table_has_no_second_row_for_a_step_and_language_nor_a_stray_one) {
    std::set<std::pair<std::int32_t, std::string_view>> seen;
    for (const tutorialtext& row : tutorialtexts) {
        SCOPED_TRACE("step " + std::to_string(row.step) + " in " + std::string(row.lang));
        EXPECT_TRUE(seen.emplace(row.step, row.lang).second);
        EXPECT_NE(std::find(tutorial_languages.begin(), tutorial_languages.end(), row.lang), tutorial_languages.end());
        ASSERT_LT(static_cast<std::size_t>(row.step), tutorialsteps.size());
        EXPECT_GT(tutorialsteps[static_cast<std::size_t>(row.step)].toast, 0.0f);
        // Long texts are split across literals: no space lost or doubled there.
        EXPECT_EQ(row.text.find("  "), std::string_view::npos);
    }
}

TEST(tutorial_texts, a_language_outside_the_six_has_no_text) {
    for (const char* lang : {"", "no", "de", "ENG", "en"}) EXPECT_TRUE(find_tutorialtext(1, lang).empty()) << lang;
}

}  // namespace
}  // namespace durnhollow
