/*
 * Shows a button for each language and sends its code to lang.setlang: a press on "Français"
 * passes "fr".
 */
#include "screens/langscreen.h"

#include <array>

#include "screens/layouttable.h"
#include "screens/palette.h"
#include "ui/lang.h"

namespace durnhollow {

namespace {

// The button of a language is named after its code: "langeng", "langfr"...
constexpr widget_row language(std::string_view button_name, std::string_view code, std::string_view name, float y) {
    // The code is given apart from the button's name, so a new row has to keep the two in step.
    // The rows stand 140 apart, which leaves 30 between buttons 110 high.
    return button(button_name, {110, y, 500, 110}, name, {"lang.setlang", code}, look::menu(38));
}

// clang-format off
constexpr auto rows = std::to_array<widget_row>({
    backdrop({0.09f, 0.10f, 0.08f, 1.0f}),
    label("title", {40, 110, 640, 110}, "Language / Bahasa / Langue\nIdioma / Язык", look::plain(34)),
    language("langeng", "eng", "English", 300),
    language("langin", "in", "Bahasa Indonesia", 440),
    language("langfr", "fr", "Français", 580),
    language("langpt", "pt", "Português", 720),
    language("langru", "ru", "Русский", 860),
    language("langes", "es", "Español", 1000),
});
// clang-format on

}  // namespace

void build_lang_screen(engine::screen& screen, game& g) {
    build_layout(screen, rows);
    screen.attach<lang>(g, screen);
}

}  // namespace durnhollow
