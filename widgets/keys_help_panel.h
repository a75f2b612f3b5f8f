#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/host.h"
#include "engine/key.h"
#include "engine/key_listener.h"
#include "engine/widget.h"

namespace durnhollow {

// The keys' help, opened and closed by F1 over whatever screen is up: a
// cover that keeps the pointer and the keys off the screen below, the list
// of keys and a close button (Escape presses it too, as every panel's). Kept across screens;
// a new screen starts with it closed.
class keys_help_panel final : public engine::component, public engine::key_listener {
public:
    static constexpr const char* tag = "keys_help_panel";
    static constexpr const char* close_button = "keyshelpclose";

    struct help_line {
        std::vector<engine::key> keys;
        std::string_view what;
    };
    // One line a group of keys; every key of the game is on one.
    static std::span<const help_line> lines();
    // The panel's text: "Tab / Shift+Tab: ..." a line each.
    static std::string text();

    explicit keys_help_panel(engine::host& host);

    bool on_key(engine::screen& s, engine::key k) override;
    bool shown() const;

private:
    void follow_screen();
    void show(engine::screen& s);

    engine::host& host_;
    std::uint64_t generation_ = 0;  // the screen the widgets below stand on
    engine::widget* cover_ = nullptr;
};

}  // namespace durnhollow
