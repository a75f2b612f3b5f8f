/*
 * Finds the framebuffer pixels that differ between two successive ImGui frames, by keeping a copy
 * of the last draw data and walking both index buffers in step. compare() walks them only once
 * same_shape() has passed for each list, gathers the old and new places of the changed triangles,
 * and replaces the kept copy whatever the outcome. An empty box means that nothing changed on the
 * frame; the whole frame is the answer wherever the two cannot be matched. clip_to() narrows the
 * draw data in place, so it has to follow compare() on the same frame: narrowed clips, once kept,
 * would not match those of the next frame.
 */
#include "app/window/frame_damage.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace durnhollow {
namespace {

// Exact, with no tolerance: a false difference costs only some redrawing, while a change let
// through would leave old pixels on the screen.
bool same_vertex(const ImDrawVert& a, const ImDrawVert& b) {
    return a.pos.x == b.pos.x && a.pos.y == b.pos.y && a.uv.x == b.uv.x && a.uv.y == b.uv.y && a.col == b.col;
}

// The smallest box around the points added, in draw data coordinates.
struct extent {
    // Starts inside out, so that empty() holds until the first point, which then sets both
    // corners. A single point at 5, 7 gives 5, 7, 5, 7, which is not empty: compare() still widens
    // it to pixels.
    float x0 = FLT_MAX, y0 = FLT_MAX, x1 = -FLT_MAX, y1 = -FLT_MAX;
    bool empty() const { return x1 < x0 || y1 < y0; }
    void add(ImVec2 p) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    void add(const extent& e) {
        // The corners of an empty extent are inside out, and adding them would stretch this one to
        // the limits of float.
        if (e.empty()) return;
        add(ImVec2(e.x0, e.y0));
        add(ImVec2(e.x1, e.y1));
    }
    // What of it a command's clip lets through.
    void clip(const ImVec4& c) {
        // ImGui's clip holds left, top, right, bottom in x, y, z, w. A box wholly outside comes
        // out inverted, and so empty: 10 to 20 across, clipped to 30 to 40, becomes 30 to 20.
        x0 = std::max(x0, c.x);
        y0 = std::max(y0, c.y);
        x1 = std::min(x1, c.z);
        y1 = std::min(y1, c.w);
    }
};

int clamped(float v, int low, int high) {
    // Casting a float that int cannot hold is undefined, so the range is settled before the cast.
    // NaN fails the test against zero and goes to low, as minus infinity does. low must not exceed
    // high.
    if (!std::isfinite(v)) return v > 0.0f ? high : low;
    return static_cast<int>(std::clamp(v, static_cast<float>(low), static_cast<float>(high)));
}

}  // namespace

frame_damage::box frame_damage::whole(const ImDrawData& frame) {
    return {0, 0, static_cast<int>(std::lround(frame.DisplaySize.x * frame.FramebufferScale.x)),
            static_cast<int>(std::lround(frame.DisplaySize.y * frame.FramebufferScale.y))};
}

// Costs two whole frames: the marked one, and the one after it, which is compared with a kept copy
// that has the callback.
void frame_damage::mark_whole(ImDrawList& list) {
    // A command the backend carries out as a no-op, which no frame compares equal to.
    list.AddCallback(ImDrawCallback_ResetRenderState, nullptr);
}

bool frame_damage::same_shape(const list& kept, const ImDrawList& now) {
    // Equal sizes let compare() use one position, and one bounds check, for both frames' buffers.
    if (kept.vertices.size() != static_cast<std::size_t>(now.VtxBuffer.Size) ||
        kept.indices.size() != static_cast<std::size_t>(now.IdxBuffer.Size) ||
        kept.commands.size() != static_cast<std::size_t>(now.CmdBuffer.Size))
        return false;
    for (std::size_t i = 0; i < kept.commands.size(); ++i) {
        const command& a = kept.commands[i];
        const ImDrawCmd& b = now.CmdBuffer[static_cast<int>(i)];
        if (a.clip.x != b.ClipRect.x || a.clip.y != b.ClipRect.y || a.clip.z != b.ClipRect.z ||
            a.clip.w != b.ClipRect.w || a.texture != b.TextureId || a.vertex_offset != b.VtxOffset ||
            a.index_offset != b.IdxOffset || a.elements != b.ElemCount || a.callback || b.UserCallback != nullptr)
            return false;
        // What the comparison reads must be there (a malformed list is redrawn, never read past).
        if (std::size_t{a.index_offset} + a.elements > kept.indices.size()) return false;
    }
    return true;
}

frame_damage::box frame_damage::compare(const ImDrawData& frame) {
    bool same = kept_ && position_.x == frame.DisplayPos.x && position_.y == frame.DisplayPos.y &&
                size_.x == frame.DisplaySize.x && size_.y == frame.DisplaySize.y &&
                scale_.x == frame.FramebufferScale.x && scale_.y == frame.FramebufferScale.y &&
                lists_.size() == static_cast<std::size_t>(std::max(0, frame.CmdListsCount));
    // Stops at the first list that differs, before a vertex is read.
    for (std::size_t l = 0; same && l < lists_.size(); ++l) same = same_shape(lists_[l], *frame.CmdLists[l]);

    extent changed;
    for (std::size_t l = 0; same && l < lists_.size(); ++l) {
        const list& was = lists_[l];
        const ImDrawList& is = *frame.CmdLists[l];
        for (const command& c : was.commands) {
            extent in_command;
            // Three indices make a triangle; a remainder of one or two is left out. With 6
            // elements, e takes the values 0 and 3.
            for (unsigned e = 0; same && e + 2 < c.elements; e += 3) {
                bool differs = false;
                extent triangle;
                for (unsigned k = 0; k < 3; ++k) {
                    const std::size_t at = std::size_t{c.index_offset} + e + k;
                    const std::size_t old_vertex = std::size_t{c.vertex_offset} + was.indices[at];
                    const std::size_t new_vertex = std::size_t{c.vertex_offset} + is.IdxBuffer[static_cast<int>(at)];
                    // One size serves both tests, as same_shape() found the vertex counts equal.
                    if (old_vertex >= was.vertices.size() || new_vertex >= was.vertices.size()) {
                        same = false;
                        break;
                    }
                    const ImDrawVert& a = was.vertices[old_vertex];
                    const ImDrawVert& b = is.VtxBuffer[static_cast<int>(new_vertex)];
                    differs = differs || old_vertex != new_vertex || !same_vertex(a, b);
                    // Both places count, since the old one must be painted over: a triangle that
                    // moves from 10 to 20 across to 14 to 24 damages 10 to 24.
                    triangle.add(a.pos);
                    triangle.add(b.pos);
                }
                if (differs) in_command.add(triangle);
            }
            if (in_command.empty()) continue;
            // The kept clip is also this frame's, as same_shape() compared them. Changes scrolled
            // out of sight thus add nothing.
            in_command.clip(c.clip);
            changed.add(in_command);
        }
    }

    // Kept for the next frame, in the buffers the last one used.
    kept_ = true;
    // Copied, not pointed to: ImGui reuses its draw lists for the next frame.
    position_ = frame.DisplayPos;
    size_ = frame.DisplaySize;
    scale_ = frame.FramebufferScale;
    lists_.resize(static_cast<std::size_t>(std::max(0, frame.CmdListsCount)));
    for (std::size_t l = 0; l < lists_.size(); ++l) {
        const ImDrawList& from = *frame.CmdLists[l];
        list& to = lists_[l];
        to.vertices.assign(from.VtxBuffer.begin(), from.VtxBuffer.end());
        to.indices.assign(from.IdxBuffer.begin(), from.IdxBuffer.end());
        to.commands.clear();
        for (const ImDrawCmd& c : from.CmdBuffer)
            to.commands.push_back(
                {c.ClipRect, c.TextureId, c.VtxOffset, c.IdxOffset, c.ElemCount, c.UserCallback != nullptr});
    }

    const box all = whole(frame);
    // Tested before changed, which is incomplete when the walk was given up halfway.
    if (!same) return all;
    if (changed.empty()) return {};
    // Every pixel whose centre a changed triangle may cover, and one more
    // each way for the rasteriser's own rounding.
    const auto to_x = [&](float x) { return (x - frame.DisplayPos.x) * frame.FramebufferScale.x; };
    const auto to_y = [&](float y) { return (y - frame.DisplayPos.y) * frame.FramebufferScale.y; };
    // At a scale of 2 with the display at 0, a change from 10.25 to 20.5 across becomes 20.5 to 41
    // in pixels, then 19 to 42.
    box damage{clamped(std::floor(to_x(changed.x0)) - 1.0f, 0, all.x1),
               clamped(std::floor(to_y(changed.y0)) - 1.0f, 0, all.y1),
               clamped(std::ceil(to_x(changed.x1)) + 1.0f, 0, all.x1),
               clamped(std::ceil(to_y(changed.y1)) + 1.0f, 0, all.y1)};
    // A change off the frame is clamped to no width or height, such as 1920 to 1920. It is
    // returned as the default box, so that empty answers compare equal.
    if (damage.empty()) return {};
    return damage;
}

void frame_damage::clip_to(ImDrawData& frame, const box& damage) {
    // A scale of zero would divide by zero below, so 1 stands in.
    const float sx = frame.FramebufferScale.x > 0.0f ? frame.FramebufferScale.x : 1.0f;
    const float sy = frame.FramebufferScale.y > 0.0f ? frame.FramebufferScale.y : 1.0f;
    // Clips are in draw data coordinates, so this undoes the mapping in compare(): 19 to 42 pixels
    // at a scale of 2 becomes 9.5 to 21.
    const ImVec4 d(static_cast<float>(damage.x0) / sx + frame.DisplayPos.x,
                   static_cast<float>(damage.y0) / sy + frame.DisplayPos.y,
                   static_cast<float>(damage.x1) / sx + frame.DisplayPos.x,
                   static_cast<float>(damage.y1) / sy + frame.DisplayPos.y);
    for (int l = 0; l < frame.CmdListsCount; ++l) {
        for (ImDrawCmd& c : frame.CmdLists[l]->CmdBuffer) {
            c.ClipRect.x = std::max(c.ClipRect.x, d.x);
            c.ClipRect.y = std::max(c.ClipRect.y, d.y);
            c.ClipRect.z = std::min(c.ClipRect.z, d.z);
            c.ClipRect.w = std::min(c.ClipRect.w, d.w);
        }
    }
}

}  // namespace durnhollow
