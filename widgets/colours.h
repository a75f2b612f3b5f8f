#pragma once
#include "engine/geometry.h"

namespace durnhollow::palette {

// The colours the screens and the shared controls draw with, so that every
// screen reads as one game.
inline constexpr engine::color ink{0.95f, 0.92f, 0.84f, 1.0f};           // text
inline constexpr engine::color dim_ink{0.72f, 0.68f, 0.60f, 1.0f};       // captions
inline constexpr engine::color card{0.14f, 0.12f, 0.10f, 0.96f};         // a panel behind a group
inline constexpr engine::color order_plate{0.30f, 0.20f, 0.12f, 0.96f};  // a button that acts
inline constexpr engine::color field_plate{0.20f, 0.18f, 0.16f, 0.96f};  // a field to type into
inline constexpr engine::color menu_plate{0.24f, 0.19f, 0.13f, 0.96f};   // a button that goes somewhere
inline constexpr engine::color warning_ink{0.96f, 0.40f, 0.28f, 1.0f};   // a cost that cannot be paid, a refusal
inline constexpr engine::color bar_track{0.06f, 0.05f, 0.04f, 0.90f};    // a progress bar's empty part
inline constexpr engine::color bar_fill{0.86f, 0.66f, 0.30f, 1.0f};      // the part of a timer elapsed

}  // namespace durnhollow::palette
