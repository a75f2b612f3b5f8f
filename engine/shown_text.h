#pragma once
#include <cstdint>
#include <tuple>
#include <utility>

#include "engine/widget.h"

namespace engine {

// A label's text made from a few values a view reads each frame: made again
// only when one of them differs from those it was last made from, or when
// something else has written the label since. The text must follow from the
// values alone, so that what is shown is what writing it every frame shows.
template <typename... Inputs>
class shown_text {
public:
    shown_text() = default;
    explicit shown_text(widget* label) : label_(label) {}

    widget* label() const { return label_; }

    template <typename Compose>
    void show(Compose&& compose, const Inputs&... inputs) {
        if (label_ == nullptr) return;
        if (made_ && label_->text_writes() == writes_ && inputs_ == std::tie(inputs...)) return;
        label_->set_text(std::forward<Compose>(compose)(inputs...));
        inputs_ = std::tuple<Inputs...>(inputs...);
        writes_ = label_->text_writes();
        made_ = true;
    }

private:
    widget* label_ = nullptr;
    std::tuple<Inputs...> inputs_{};
    std::uint64_t writes_ = 0;
    bool made_ = false;
};

}  // namespace engine
