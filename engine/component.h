#pragma once
#include <cstdint>
#include <type_traits>

namespace engine {

class screen;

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
    void remove() {
        if (!removed_ && removals_ != nullptr) ++*removals_;
        removed_ = true;
    }

    // The start step, the first time only: whoever runs frame steps calls it
    // first, so that one attached late is started all the same.
    void start_once() {
        if (started_) return;
        started_ = true;
        start();
    }
    bool started() const { return started_; }

private:
    friend class screen;

    bool removed_ = false;
    bool started_ = false;
    // The screen's count of removals, so that it looks for removed ones only
    // after a frame that had one.
    std::uint32_t* removals_ = nullptr;
};

// Whether a kind of component has a frame step, or a say in whether frames
// keep coming, of its own: the frames call no empty one. A component known
// only as a component may have either.
template <typename T>
inline constexpr bool has_own_frame_step =
    std::is_same_v<T, component> || !std::is_same_v<decltype(&T::update), void (component::*)(float)>;
template <typename T>
inline constexpr bool has_own_animating =
    std::is_same_v<T, component> || !std::is_same_v<decltype(&T::animating), bool (component::*)() const>;

}  // namespace engine
