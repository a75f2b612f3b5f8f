#pragma once

namespace engine {

enum class easing {
    linear,
    in_quad,
    out_quad,
    in_out_quad,
    in_cubic,
    out_cubic,
    in_out_cubic,
    in_out_sine,
    out_back,
    out_elastic,
    out_bounce,
    punch,
};

// Maps progress 0..1 to eased progress (0 at the start, 1 at the end).
float ease(easing kind, float t);

}  // namespace engine
