#pragma once

namespace engine {

// Behaviour attached to a screen (or kept across screens): a start step that
// runs once before the first frame and a frame step that runs every frame.
class component {
public:
    virtual ~component() = default;
    virtual void start() {}
    virtual void update(float /*seconds*/) {}

    bool removed() const { return removed_; }
    // Taken off at the end of the frame; its frame step no longer runs.
    void remove() { removed_ = true; }

private:
    bool removed_ = false;
};

}  // namespace engine
