/*
 * Drives a change detector with real ImGui frames and checks which box of pixels it asks to have
 * drawn again. Each test builds a small scene through the fixture, changes something and builds it
 * again; since the detector compares a frame with the one before it, the order of the frame calls
 * is part of each test. The last test then clips a frame's draw commands to the box it got back.
 */
#include "app/window/frame_damage.h"

#include <cstdint>
#include <functional>
#include <string>

#include "imgui_fixture.h"

namespace durnhollow {
namespace {

using box = frame_damage::box;

// A texture's name as the drawing library carries it.
ImTextureID texture(std::uintptr_t name) {
    return reinterpret_cast<ImTextureID>(name);  // NOLINT(performance-no-int-to-ptr)
}

// A still picture of a map with a marker on it and a caption: what a frame
// draws, each part changeable.
struct scene {
    ImVec2 marker_min{300, 400};
    ImVec2 marker_max{360, 460};
    ImU32 panel = IM_COL32(40, 40, 50, 255);
    std::string caption = "Wall 64%";
    ImTextureID marker_texture = texture(7);
    bool marked_whole = false;
};

class frame_damage_test : public imgui_fixture {
protected:
    // Builds one ImGui frame of the scene, at this display size, and compares it.
    box frame(const scene& s, ImVec2 display = ImVec2(720, 1280)) {
        ImGui::GetIO().DisplaySize = display;
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(display);
        ImGui::Begin("##canvas", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
        ImDrawList& dl = *ImGui::GetWindowDrawList();
        if (s.marked_whole) frame_damage::mark_whole(dl);
        dl.AddRectFilled(ImVec2(0, 0), ImVec2(720, 880), IM_COL32(90, 100, 80, 255));
        dl.AddRectFilled(ImVec2(40, 40), ImVec2(200, 120), s.panel, 6.0f);
        dl.AddImage(s.marker_texture, s.marker_min, s.marker_max);
        dl.AddText(fonts.atlas().Fonts[0], 24.0f, ImVec2(400, 700), IM_COL32_WHITE, s.caption.c_str());
        ImGui::End();
        ImGui::Render();
        // Draw data exists only once Render has run and stays valid until the next NewFrame, so a
        // test may still fetch it after this returns.
        return damage.compare(*ImGui::GetDrawData());
    }

    frame_damage damage;
};

constexpr box whole{0, 0, 720, 1280};

bool covers(const box& outer, const box& inner) {
    return outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && outer.x1 >= inner.x1 && outer.y1 >= inner.y1;
}

TEST_F(frame_damage_test, only_what_moved_is_drawn_again_and_a_new_shape_is_drawn_whole) {
    struct change_case {
        const char* what;
        std::function<void(scene&)> change;
        // Empty: nothing to draw again; otherwise the box it must cover and
        // stay within, two pixels of rounding aside.
        box expected;
    };
    // A moved or recoloured shape keeps its vertex count and yields a box, while the longer
    // caption adds a glyph and with it vertices, so the two frames no longer match one to one.
    const change_case cases[] = {
        {"nothing changed", [](scene&) {}, {}},
        {"the marker swelled",
         [](scene& s) {
             s.marker_min = ImVec2(294, 394);
             s.marker_max = ImVec2(366, 466);
         },
         {294, 394, 366, 466}},
        {"the marker shrank back",
         [](scene& s) {
             // The marker is now smaller, so the box to draw again is its old outline, 300 to 360
             // across: the pixels it has left must be painted over too.
             s.marker_min = ImVec2(306, 406);
             s.marker_max = ImVec2(354, 454);
         },
         {300, 400, 360, 460}},
        {"the panel took another colour", [](scene& s) { s.panel = IM_COL32(80, 30, 30, 255); }, {40, 40, 200, 120}},
        {"a letter more", [](scene& s) { s.caption = "Wall 100%"; }, whole},
        {"another picture", [](scene& s) { s.marker_texture = texture(8); }, whole},
        {"a frame marked whole", [](scene& s) { s.marked_whole = true; }, whole},
    };
    for (const change_case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the row's first frame would be compared with the last frame of the row
        // before and need not come out whole.
        damage.forget();
        const scene before;
        EXPECT_EQ(frame(before), whole) << "a first frame has nothing to keep";
        scene after = before;
        c.change(after);
        const box got = frame(after);
        if (c.expected.empty()) {
            EXPECT_TRUE(got.empty());
            continue;
        }
        EXPECT_TRUE(covers(got, c.expected)) << got.x0 << "," << got.y0 << " - " << got.x1 << "," << got.y1;
        // Covering alone would also pass if the whole screen came back, so the box is held to two
        // pixels beyond the expected one on each side.
        const box slack{c.expected.x0 - 2, c.expected.y0 - 2, c.expected.x1 + 2, c.expected.y1 + 2};
        EXPECT_TRUE(covers(slack, got)) << got.x0 << "," << got.y0 << " - " << got.x1 << "," << got.y1;
    }
}

TEST_F(frame_damage_test, a_throbbing_marker_keeps_to_its_box_frame_after_frame) {
    scene s;
    frame(s);
    // Swelling and shrinking over many frames, as the battle marker does;
    // the caption and the panel are never drawn again.
    for (int i = 1; i <= 30; ++i) {
        SCOPED_TRACE(i);
        // This runs from 0 to 9 and drops back to 0 on each tenth frame, so neighbouring frames
        // differ. The widest marker spans 291 to 369 across, and two pixels of rounding give the
        // limits 289 and 371.
        const float grow = static_cast<float>(i % 10);
        s.marker_min = ImVec2(300 - grow, 400 - grow);
        s.marker_max = ImVec2(360 + grow, 460 + grow);
        const box got = frame(s);
        EXPECT_TRUE(covers({289, 389, 371, 471}, got));
        EXPECT_FALSE(got.empty());
    }
}

TEST_F(frame_damage_test, after_another_size_or_being_forgotten_the_frame_is_whole) {
    const scene s;
    frame(s);
    EXPECT_EQ(frame(s, ImVec2(720, 1000)), (box{0, 0, 720, 1000}));
    // The change of size costs one whole frame; this one has an equal frame before it and is
    // empty.
    EXPECT_TRUE(frame(s, ImVec2(720, 1000)).empty());
    damage.forget();
    EXPECT_EQ(frame(s, ImVec2(720, 1000)), (box{0, 0, 720, 1000}));
    // The frame after one marked whole has nothing like it to compare with.
    scene marked = s;
    marked.marked_whole = true;
    frame(marked);
    EXPECT_EQ(frame(s, ImVec2(720, 1000)), (box{0, 0, 720, 1000}));
}

TEST_F(frame_damage_test, clipping_to_the_damage_leaves_commands_outside_it_no_area) {
    scene s;
    frame(s);
    s.marker_min = ImVec2(290, 390);
    const box got = frame(s);
    ImDrawData& data = *ImGui::GetDrawData();
    frame_damage::clip_to(data, got);
    int drawn = 0;
    for (int l = 0; l < data.CmdListsCount; ++l) {
        for (const ImDrawCmd& c : data.CmdLists[l]->CmdBuffer) {
            // ClipRect holds left, top, right and bottom in x, y, z and w, so a right edge not
            // past the left, or a bottom not past the top, leaves the command nothing to draw.
            if (c.ClipRect.z <= c.ClipRect.x || c.ClipRect.w <= c.ClipRect.y) continue;
            ++drawn;
            EXPECT_TRUE(covers(got, {static_cast<int>(c.ClipRect.x), static_cast<int>(c.ClipRect.y),
                                     static_cast<int>(c.ClipRect.z), static_cast<int>(c.ClipRect.w)}));
        }
    }
    // Had clipping left no command any area, the loop above would have checked nothing and passed.
    EXPECT_GT(drawn, 0);
}

}  // namespace
}  // namespace durnhollow
