#pragma once
#include <imgui.h>

#include <cstdint>
#include <vector>

namespace durnhollow {

// Which pixels of a frame can differ from the frame drawn before it, found by
// comparing the two frames' ImGui draw data triangle by triangle. A battle
// marker throbbing on a still map changes a few dozen vertices: only the box
// they cover, before and after, needs drawing again, and a software
// rasteriser spends its time on pixels. Where the frames' shape differs (a
// widget or a letter more or less, another texture, another clip, another
// size), the whole frame is redrawn: those frames are rare and come from
// input or a new text, not from a tween.
class frame_damage {
public:
    // Framebuffer pixels, from x0, y0 (top left) up to x1, y1, excluded.
    struct box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        bool operator==(const box&) const = default;
    };

    // Compares this frame's draw data with the last one's and keeps it for
    // the next frame. The first frame, and any after forget(), is whole.
    box compare(const ImDrawData& frame);
    // The next frame is drawn whole (the pixels it would draw over are lost).
    void forget() { kept_ = false; }

    // Draws only within `damage`: each command's clip meets it, and one left
    // with no area is skipped by the backend.
    static void clip_to(ImDrawData& frame, const box& damage);

    // Marks the frame being built to be drawn whole: a new screen's pictures
    // may be other pictures under the texture names of the last one's.
    static void mark_whole(ImDrawList& list);

    // The whole of a frame, in framebuffer pixels.
    static box whole(const ImDrawData& frame);

private:
    struct command {
        ImVec4 clip;
        ImTextureID texture;
        unsigned vertex_offset;
        unsigned index_offset;
        unsigned elements;
        bool callback;
    };
    struct list {
        std::vector<ImDrawVert> vertices;
        std::vector<ImDrawIdx> indices;
        std::vector<command> commands;
    };
    static bool same_shape(const list& kept, const ImDrawList& now);

    bool kept_ = false;
    ImVec2 position_{};
    ImVec2 size_{};
    ImVec2 scale_{};
    std::vector<list> lists_;
};

}  // namespace durnhollow
