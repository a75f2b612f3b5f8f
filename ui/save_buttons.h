#pragma once
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/screen.h"
#include "engine/sequence.h"
#include "state/game.h"

namespace durnhollow {

// The settings screen's export and import of the whole game: the export
// goes to the clipboard and a file, whose place it names; an import is
// checked whole first, asked about on the screen, and only then replaces the
// game, after keeping the one it replaces. Every refusal says why.
class save_buttons : public engine::component {
public:
    // How long a message stands in place of the buttons.
    static constexpr float message_seconds = 8.0f;

    save_buttons(game& g, engine::screen& screen);

    // Action "save_buttons.exportgame".
    void exportgame(const std::string& unused = {});
    // Action "save_buttons.importgame": checks the pasted line, then asks.
    void importgame(const std::string& unused = {});
    // Action "save_buttons.confirmimport": replaces the game with the line asked about.
    void confirmimport(const std::string& unused = {});
    // Action "save_buttons.cancelimport", and a press on a message.
    void back(const std::string& unused = {});

private:
    void say(const std::string& text);
    void show(const char* part);
    engine::sequence back_later(std::uint64_t said);

    game& g_;
    engine::screen& screen_;
    std::string asked_about_;
    std::uint64_t said_ = 0;  // a later message stands for its own while
};

}  // namespace durnhollow
