#pragma once
#include <array>
#include <string_view>

namespace durnhollow {

// The title of the one notification that shows, when the quiet hours end,
// what came during them: one row a language, in the tutorial's six
// languages ("lang"); any other language reads the English.
struct quiet_summary_text {
    std::string_view lang;
    std::string_view title;
};

inline constexpr std::array<quiet_summary_text, 6> quiet_summary_titles = {{
    {"eng", "While your quiet hours lasted"},
    {"in", "Selama jam tenang Anda"},
    {"fr", "Pendant vos heures de calme"},
    {"pt", "Durante as suas horas de silêncio"},
    {"ru", "Пока шли ваши тихие часы"},
    {"es", "Durante tus horas de silencio"},
}};

inline std::string_view quiet_summary_title(std::string_view lang) {
    for (const quiet_summary_text& row : quiet_summary_titles)
        if (row.lang == lang) return row.title;
    return quiet_summary_titles.front().title;
}

}  // namespace durnhollow
