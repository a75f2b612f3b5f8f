#pragma once
#include <string>
#include <vector>

#include "engine/screen.h"
#include "engine/widget.h"

namespace engine {

// Which widget the keyboard works on, moved by Tab and Shift+Tab through the
// ones a player could work with by pointer, in layout order. Kept by name:
// a widget that goes (hidden, disabled, covered, off its page) leaves no
// dangling focus, and Tab goes on from where it stood.
class focus {
public:
    // What a click on its middle would reach: a shown, enabled button, field
    // or list that nothing catching clicks stands over. A key presses only
    // what the pointer could.
    static bool reachable(const screen& s, const widget& w);
    // The widgets Tab visits, in layout order.
    static std::vector<widget*> ring(const screen& s);

    // Null when none is focused, or the focused one is not reachable now.
    widget* current(const screen& s) const;
    // To the next (or previous) reachable widget in layout order, wrapping.
    void move(const screen& s, bool forward);
    void clear() { name_.clear(); }

private:
    std::string name_;
};

}  // namespace engine
