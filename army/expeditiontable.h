/*
 * Holds the wording for each way an expedition can end. The outcome decided at departure is looked
 * up through texts_of, and the row supplies both the notification and the opening of the stored
 * report. The rows carry words only; the goods they mention are paid out by expedition_returns.
 */
#pragma once
#include <array>
#include <string_view>

namespace durnhollow {

// The values serve as row numbers in expedition_outcomes, so a new outcome needs its row at the
// same position in the table.
enum class expedition_outcome {
    perished,
    gunpowder,
    prisms,
    titans,
    titans_hunted,  // a titan sighting once the hunting formation is researched
    foodcrate,
    crate_sighted,
    crate_found,
    outpost_sighted,
    outpost_found,
    nothing_found,
};

// What an outcome announces and reports. A numbered title follows the
// expedition's ordinal ("7" + "th expedition has returned"); the titan texts
// carry the wave's direction between their two halves.
struct expedition_texts {
    // Names the row for the reader; the lookup goes by position and does not compare it.
    expedition_outcome outcome;
    // When false, the title stands alone, without the ordinal in front.
    bool numbered_title;
    std::string_view title;
    std::string_view text;
    // Follows the titans' direction in the notification and is empty where nothing comes after it.
    std::string_view text_after_location;
    std::string_view return_text;  // the report's words after the ordinal
};

// Most return texts end in a space because the survivor count or the direction is joined straight
// on: "5" and the gunpowder text give "5th expedition has returned, gunpowder discovered! 3 scouts
// survived". The amounts named here repeat the numbers in expedition_returns (20 prisms, 5000 and
// 10000 food, 20000 steel), so a change there must be made here too.
inline constexpr std::array<expedition_texts, 11> expedition_outcomes = {{
    {expedition_outcome::perished, true, "th expedition has completely perished", "Brave souls have been lost", "",
     "th expedition has completely perished"},
    {expedition_outcome::gunpowder, true, "th expedition has returned", "Gunpowder discovered!", "",
     "th expedition has returned, gunpowder discovered! "},
    {expedition_outcome::prisms, true, "th expedition has returned", "20 Prisms found!", "",
     "th expedition has returned, 20 prisms discovered! "},
    {expedition_outcome::titans, true, "th expedition has returned", "Titans discovered ", "",
     "th expedition has returned. Titans discovered "},
    {expedition_outcome::titans_hunted, true, "th expedition hunting formation attacked!", "Titans discovered ",
     " and were slightly reduced by our titan hunting formation ",
     "th expedition hunting formation attacked!Titans discovered "},
    {expedition_outcome::foodcrate, false, "Scouts found foodcrate!", "It contains 5k food", "",
     "th expedition has returned, Scouts found a crate containing 5K food. "},
    {expedition_outcome::crate_sighted, false, "Scouts sighted a crate", "We should send another expedition", "",
     "th expedition has returned, scouts sighted a crate, we should send another expedition. "},
    {expedition_outcome::crate_found, false, "Scouts found crate!", "It contains 10k food", "",
     "th expedition has returned, Scouts found a crate!  It contains 10k food. "},
    {expedition_outcome::outpost_sighted, false, "Scouts sighted an outpost", "We should send another expedition", "",
     "th expedition has returned, scouts sighted an outpost! We should send another expedition. "},
    {expedition_outcome::outpost_found, false, "Scouts found outpost!", "It contains 20k steel", "",
     "th expedition has returned, scouts found an outpost! It contains 20K steel. "},
    {expedition_outcome::nothing_found, true, "th expedition has returned", "Nothing of significance discovered", "",
     "th expedition has returned, nothing of significance discovered. "},
}};

// Takes the row by the outcome's number without a bounds check, which holds as long as the enum
// and the table have the same order and length: titans is 3 and finds the fourth row.
inline const expedition_texts& texts_of(expedition_outcome outcome) {
    return expedition_outcomes[static_cast<std::size_t>(outcome)];
}

}  // namespace durnhollow
