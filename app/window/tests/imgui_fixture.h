#pragma once
#include <gtest/gtest.h>
#include <imgui.h>

#include "app/window/font_set.h"

namespace durnhollow {

// An ImGui context with the game's fonts and no GL: enough to lay out text
// and run frames of input, never to render them.
class imgui_fixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto loaded = fonts.load(font_set::default_regular(), font_set::default_bold());
        ASSERT_TRUE(loaded) << loaded.error;
        context_ = ImGui::CreateContext(&fonts.atlas());
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(720, 1280);
        io.DeltaTime = 1.0f / 60.0f;
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }
    void TearDown() override {
        if (context_ != nullptr) ImGui::DestroyContext(context_);
    }

    font_set fonts;

private:
    ImGuiContext* context_ = nullptr;
};

}  // namespace durnhollow
