#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/focus.h"
#include "engine/key.h"
#include "engine/key_listener.h"
#include "engine/screen.h"

namespace engine {

// What a key does on a screen. Every press it makes is the press the pointer
// would make on the same widget (its handler, its enabled check), and only
// on a widget the pointer could reach; a key that finds nothing to press is
// dropped, as a click on nothing is.
//
// In this order: a listener kept across screens (a panel over the screen);
// typing into the focused field; the screen's own keys (bind_key); then Tab
// and Shift+Tab move the focus, Enter and Space press the focused button,
// Escape closes the panel on top or else presses the screen's way back, Up
// and Down move the focused list's choice.
class keyboard {
public:
    // The listeners, asked in order; they are looked up each time, so that
    // one replaced or gone is never asked.
    void listen(std::function<std::vector<key_listener*>()> listeners) { listeners_ = std::move(listeners); }

    void press(screen& s, key k);
    widget* focused(const screen& s) const { return focus_.current(s); }
    // A new screen: nothing is focused on it.
    void reset() { focus_.clear(); }

    // The screen's way back: the first button in layout order whose name
    // begins with "back", as every screen's back button is named, that the
    // pointer could press now. Null on a screen without one (the map).
    static widget* way_back(const screen& s);
    // The close of the topmost panel shown over the screen: the last button
    // in layout order with the close role that the pointer could press now.
    // Null when no panel with a close is up.
    static widget* panel_close(const screen& s);
    // What Escape presses: the panel's close, else the way back, else null.
    static widget* escape_target(const screen& s);

private:
    // True when a listener took the key.
    bool ask_listeners(screen& s, key k);

    std::function<std::vector<key_listener*>()> listeners_;
    focus focus_;
};

}  // namespace engine
