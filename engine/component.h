#pragma once

namespace engine {

// Behaviour attached to a screen (or kept across screens): a start step that
// runs once before the first frame and a frame step that runs every frame.
class component {
public:
    virtual ~component() = default;
    virtual void start() {}
    virtual void update(float /*seconds*/) {}
    // True while it wants frames to keep coming even with nothing else
    // moving (between the tweens it starts, say).
    virtual bool animating() const { return false; }

    bool removed() const { return removed_; }
    // Taken off at the end of the frame; its frame step no longer runs.
    void remove() { removed_ = true; }

    // The start step, the first time only: whoever runs frame steps calls it
    // first, so that one attached late is started all the same.
    void start_once() {
        if (started_) return;
        started_ = true;
        start();
    }
    bool started() const { return started_; }

private:
    bool removed_ = false;
    bool started_ = false;
};

}  // namespace engine
