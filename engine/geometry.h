#pragma once

namespace engine {

// Canvas units: a portrait canvas of canvas_width x canvas_height, origin at
// the top left, y growing downwards.
inline constexpr float canvas_width = 720.0f;
inline constexpr float canvas_height = 1280.0f;

struct vec2 {
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const vec2&) const = default;
};

struct rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    bool operator==(const rect&) const = default;
};

struct color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    bool operator==(const color&) const = default;
};

enum class text_align { left, center, right };

}  // namespace engine
