#include "app/window/widget_renderer.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/window/frame_damage.h"
#include "app/window/text_layout.h"
#include "screens/resourcebar.h"

namespace durnhollow {
namespace {

using engine::color;
using engine::rect;
using engine::widget;
using engine::widget_kind;

ImU32 to_u32(color c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a, 0.0f, 1.0f)));
}
ImVec4 to_vec4(color c) {
    return ImVec4(c.r, c.g, c.b, c.a);
}

color times(color a, color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
color with_alpha(color c, float a) {
    return {c.r, c.g, c.b, c.a * a};
}
color lighter(color c, float by) {
    return {std::min(1.0f, c.r + by), std::min(1.0f, c.g + by), std::min(1.0f, c.b + by), c.a};
}
color darker(color c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}
color greyed(color c) {
    const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {(c.r + grey) / 2, (c.g + grey) / 2, (c.b + grey) / 2, c.a};
}
// A warned widget says so in its warning colour.
color text_color_of(const widget& w) {
    return w.warned() ? w.style().warning_color : w.style().text_color;
}
bool light(color c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b > 0.55f;
}

// Whole pixels, so that edges are sharp rather than smeared over two.
ImVec2 min_of(const rect& r) {
    return ImVec2(std::round(r.x), std::round(r.y));
}
ImVec2 max_of(const rect& r) {
    return ImVec2(std::round(r.x + r.w), std::round(r.y + r.h));
}

bool contains(const rect& r, engine::vec2 p) {
    return p.x >= r.x && p.y >= r.y && p.x < r.x + r.w && p.y < r.y + r.h;
}

ImTextureID texture_id(unsigned texture) {
    // The window's drawing library carries a texture's name in its pointer type.
    return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture));  // NOLINT(performance-no-int-to-ptr)
}

constexpr ImGuiWindowFlags canvas_flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                          ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                                          ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav |
                                          ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoFocusOnAppearing;

// Canvas units of a field's or a list's text from its plate's left edge.
constexpr float field_padding = 10.0f;

// Canvas units kept clear at each end of a text's line above 100 %.
constexpr float scaled_gutter = 4.0f;

// Canvas units of the corner rounding of plates and panels.
constexpr float plate_rounding = 12.0f;
constexpr float panel_rounding = 6.0f;

// Sets ImGui's style so that a field or a list matches the layout's plate,
// text colour and size; undone by the destructor.
class field_look {
public:
    field_look(const widget& w, const rect& r, ImFont* font, float pixels, float scale) {
        const auto& st = w.style();
        const float alpha = w.alpha() * (w.interactable() ? 1.0f : 0.55f);
        const color plate = w.interactable() ? st.plate : greyed(st.plate);
        ImGui::PushFont(font);
        ImGui::SetWindowFontScale(pixels / font->FontSize);
        ImGui::PushStyleVar(ImGuiStyleVar_Alpha, std::clamp(alpha, 0.0f, 1.0f));
        ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                            ImVec2(field_padding * scale, std::max(0.0f, (r.h - ImGui::GetFontSize()) / 2.0f)));
        ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, plate_rounding * scale);
        ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, std::max(1.0f, 1.5f * scale));
        ImGui::PushStyleVar(ImGuiStyleVar_PopupRounding, panel_rounding * scale);
        ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(8.0f * scale, 6.0f * scale));
        ImGui::PushStyleColor(ImGuiCol_Text, to_vec4(st.text_color));
        ImGui::PushStyleColor(ImGuiCol_FrameBg, to_vec4(plate));
        ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, to_vec4(lighter(plate, 0.06f)));
        ImGui::PushStyleColor(ImGuiCol_FrameBgActive, to_vec4(lighter(plate, 0.10f)));
        ImGui::PushStyleColor(ImGuiCol_Border, to_vec4(with_alpha(lighter(plate, 0.18f), 0.9f)));
        ImGui::PushStyleColor(ImGuiCol_Button, to_vec4(darker(plate, 0.8f)));
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, to_vec4(lighter(plate, 0.08f)));
        // An open list is opaque: nothing under it shows through its options.
        ImGui::PushStyleColor(ImGuiCol_PopupBg, to_vec4(color{plate.r * 0.8f, plate.g * 0.8f, plate.b * 0.8f, 1.0f}));
        ImGui::PushStyleColor(ImGuiCol_Header, to_vec4(lighter(plate, 0.12f)));
        ImGui::PushStyleColor(ImGuiCol_HeaderHovered, to_vec4(lighter(plate, 0.2f)));
        ImGui::PushStyleColor(ImGuiCol_HeaderActive, to_vec4(lighter(plate, 0.25f)));
        ImGui::PushStyleColor(ImGuiCol_TextSelectedBg, ImVec4(0.85f, 0.62f, 0.25f, 0.45f));
    }
    ~field_look() {
        ImGui::PopStyleColor(12);
        ImGui::PopStyleVar(6);
        ImGui::SetWindowFontScale(1.0f);
        ImGui::PopFont();
    }
    field_look(const field_look&) = delete;
    field_look& operator=(const field_look&) = delete;
};

}  // namespace

widget_renderer::widget_renderer(engine::host& host, picture_cache& pictures, const font_set& fonts,
                                 const platform::settings_store& settings)
    : host_(host), pictures_(pictures), fonts_(fonts), settings_(settings) {}

const text_extents* widget_renderer::drawn_texts() const {
    return drawn_generation_ == host_.screen_generation() ? &drawn_ : nullptr;
}

float widget_renderer::base_pixels(const widget& w) const {
    return w.style().font_size * w.effective_scale() * view_.scale;
}

void widget_renderer::record(const std::string& name, float width, float height, float pixels) {
    if (name.empty() || view_.scale <= 0.0f) return;
    drawn_[name] = {width / view_.scale, height / view_.scale, pixels / view_.scale};
}

bool widget_renderer::interacting() const {
    return ImGui::IsAnyItemActive() || ImGui::IsPopupOpen(nullptr, ImGuiPopupFlags_AnyPopupId);
}

void widget_renderer::draw(engine::vec2 window_size, const std::string& warning) {
    view_ = canvas_view::fit(window_size.x, window_size.y);
    interface_scale_ = static_cast<float>(settings_.interface_scale()) / 100.0f;
    drawn_.clear();
    drawn_generation_ = host_.screen_generation();

    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(window_size.x, window_size.y));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::Begin("##canvas", nullptr, canvas_flags);
    ImGui::PopStyleVar(2);
    ImDrawList& dl = *ImGui::GetWindowDrawList();

    const rect area = view_.area();
    dl.AddRectFilled(min_of(area), max_of(area), to_u32(canvas_color));
    dl.PushClipRect(min_of(area), max_of(area), true);

    // A new screen is told by the host's count of loads, not by its
    // address: the next one is often made where the last one stood.
    const bool new_screen = host_.screen_generation() != shown_generation_;
    if (new_screen) {
        // Another screen: nothing pressed or typed carries over, and its
        // pictures are read on another thread, ahead of the draws that wait
        // for them.
        shown_generation_ = host_.screen_generation();
        fields_.clear();
        pressed_.clear();
        focus_followed_.clear();
        focus_to_edit_.clear();
        if (host_.current() != nullptr) pictures_.prefetch(pictures_shown(*host_.current()), view_.scale);
        frame_damage::mark_whole(dl);
    }
    // Fields and lists carry ImGui ids of their screen's load: one that was
    // being edited or open on the old screen is not on the new one.
    ImGui::PushID(static_cast<int>(shown_generation_ & 0x7fffffff));
    if (engine::screen* s = host_.current(); s != nullptr) {
        const ImVec2 mouse = ImGui::GetIO().MousePos;
        const engine::vec2 pointer{mouse.x, mouse.y};
        const engine::widget* top =
            ImGui::IsMousePosValid() && contains(area, pointer) ? s->topmost_at(view_.to_canvas(pointer)) : nullptr;
        handle_clicks(*s, top);
        handle_scroll();
        follow_focus();

        for (const auto& owned : s->widgets()) {
            widget& w = *owned;
            if (!w.visible()) continue;
            const rect r = view_.to_window(w.placed_frame());
            if (r.w <= 0.0f || r.h <= 0.0f) continue;
            switch (w.kind()) {
                case widget_kind::object: break;  // only gates its children
                case widget_kind::image:
                case widget_kind::sprite: draw_image(dl, w, r); break;
                case widget_kind::label: draw_label(dl, w, r); break;
                case widget_kind::button: draw_button(dl, w, r, top); break;
                case widget_kind::input_field: draw_input(w, r); break;
                case widget_kind::dropdown: draw_dropdown(w, r); break;
            }
        }
    }
    ImGui::PopID();
    draw_focus_ring(dl);
    if (!warning.empty()) draw_warning(dl, warning, host_.current());
    dl.PopClipRect();
    ImGui::End();
    if (new_screen) pictures_.drop_unused_prefetches();
}

std::vector<std::string> widget_renderer::pictures_shown(const engine::screen& s) {
    std::vector<std::string> names;
    for (const auto& w : s.widgets()) {
        const bool pictured = w->kind() == widget_kind::image || w->kind() == widget_kind::sprite;
        if (pictured && w->visible() && w->tint().a > 0.0f && !w->picture().empty()) names.push_back(w->picture());
    }
    return names;
}

void widget_renderer::handle_clicks(const engine::screen& s, const engine::widget* top) {
    // An open list takes the clicks meant for it, not the buttons under it.
    if (ImGui::IsPopupOpen(nullptr, ImGuiPopupFlags_AnyPopupId)) {
        pressed_.clear();
        return;
    }
    const bool on_button = top != nullptr && top->kind() == widget_kind::button && top->pressable();
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Left)) pressed_ = on_button ? top->name() : std::string();
    if (ImGui::IsMouseReleased(ImGuiMouseButton_Left)) {
        // A press counts when the pointer comes up on the button it went
        // down on, as with any button.
        if (on_button && !pressed_.empty() && top->name() == pressed_ && s.find(pressed_) == top)
            host_.queue_press(pressed_);
        pressed_.clear();
    }
}

void widget_renderer::handle_scroll() {
    // An open list scrolls itself, and a field being edited keeps its drag.
    if (ImGui::IsPopupOpen(nullptr, ImGuiPopupFlags_AnyPopupId)) return;
    for (const auto& [name, f] : fields_) {
        if (f.editing) return;
    }
    const ImGuiIO& io = ImGui::GetIO();
    host_.set_pointer_held(ImGui::IsMouseDown(ImGuiMouseButton_Left));
    // A notch of the wheel moves as far as a good tug of the row; down and
    // right both mean "further along", as a drag to the left does.
    constexpr float notch = 120.0f;
    engine::vec2 delta{(io.MouseWheel + io.MouseWheelH) * notch, 0.0f};
    // The frame a press begins is no drag: a touch, or a pointer that jumps
    // and presses at once, would otherwise count its jump as one.
    if (ImGui::IsMouseDown(ImGuiMouseButton_Left) && !ImGui::IsMouseClicked(ImGuiMouseButton_Left) &&
        view_.scale > 0.0f) {
        delta.x += io.MouseDelta.x / view_.scale;
        delta.y += io.MouseDelta.y / view_.scale;
    }
    if (delta.x != 0.0f || delta.y != 0.0f) host_.queue_scroll(delta);
}

void widget_renderer::follow_focus() {
    const widget* focused = host_.focused();
    const std::string now = focused != nullptr ? focused->name() : std::string();
    if (now == focus_followed_) return;
    focus_followed_ = now;
    focus_to_edit_.clear();
    if (focused != nullptr && focused->kind() == widget_kind::input_field) {
        focus_to_edit_ = now;
        return;
    }
    // Away from a field: the typing stops there.
    for (auto& [name, f] : fields_) {
        if (f.editing) ImGui::ClearActiveID();
        f.editing = false;
    }
}

void widget_renderer::draw_focus_ring(ImDrawList& dl) {
    const widget* focused = host_.focused();
    if (focused == nullptr) return;
    const float s = view_.scale;
    const float gap = std::max(2.0f, std::round(4.0f * s));
    rect r = view_.to_window(focused->placed_frame());
    r = {r.x - gap, r.y - gap, r.w + 2.0f * gap, r.h + 2.0f * gap};
    const float rounding = std::min(plate_rounding * s + gap, r.h / 2.0f);
    dl.AddRect(min_of(r), max_of(r), to_u32(focus_color), rounding, 0, std::max(2.0f, std::round(3.0f * s)));
}

void widget_renderer::draw_image(ImDrawList& dl, const widget& w, const rect& r) {
    const color tint = w.tint();
    if (tint.a <= 0.0f) return;
    if (w.picture().empty()) {
        // A plain panel; rounded, unless it fills the width of the screen.
        const bool full_width = r.w >= view_.area().w * 0.98f;
        dl.AddRectFilled(min_of(r), max_of(r), to_u32(tint), full_width ? 0.0f : panel_rounding * view_.scale);
        return;
    }
    if (const picture* p = pictures_.find(w.picture(), {r.w, r.h}); p != nullptr) {
        dl.AddImage(texture_id(p->texture), min_of(r), max_of(r), ImVec2(0, 0), ImVec2(1, 1), to_u32(tint));
        return;
    }
    // Missing picture: a quiet grey card with a cross, so the layout still reads.
    const ImU32 fill = to_u32(color{0.32f, 0.33f, 0.36f, 0.85f * tint.a});
    const ImU32 line = to_u32(color{0.55f, 0.56f, 0.6f, 0.9f * tint.a});
    dl.AddRectFilled(min_of(r), max_of(r), fill);
    dl.AddRect(min_of(r), max_of(r), line, 0.0f, 0, 1.0f);
    dl.AddLine(min_of(r), max_of(r), line);
    dl.AddLine(ImVec2(min_of(r).x, max_of(r).y), ImVec2(max_of(r).x, min_of(r).y), line);
}

void widget_renderer::draw_label(ImDrawList& dl, const widget& w, const rect& r) {
    if (w.text().empty()) return;
    const auto& st = w.style();
    const color c = with_alpha(text_color_of(w), w.alpha());
    if (c.a <= 0.0f) return;
    // Large type is a heading: bold reads better there.
    draw_text(dl, w.text(), r,
              {scaled_pixels(w), c, st.align, st.wrap, st.font_size >= 44.0f, 0.0f, light(c),
               std::max(r.h, base_pixels(w)), base_pixels(w)},
              w.name());
}

void widget_renderer::draw_button(ImDrawList& dl, const widget& w, const rect& r, const engine::widget* top) {
    const auto& st = w.style();
    const bool enabled = w.interactable();
    const bool hovered = enabled && top == &w;
    const bool held = hovered && pressed_ == w.name() && ImGui::IsMouseDown(ImGuiMouseButton_Left);
    color plate = times(st.plate, w.tint());
    if (!enabled)
        plate = with_alpha(greyed(plate), 0.55f);
    else if (held)
        plate = darker(plate, 0.82f);
    else if (hovered)
        plate = lighter(plate, 0.09f);

    const float s = view_.scale;
    const float rounding = std::min(plate_rounding * s, r.h / 2.0f);
    if (plate.a > 0.0f) {
        const ImVec2 a = min_of(r), b = max_of(r);
        const float lift = held ? 1.0f : std::max(1.0f, std::round(3.0f * s));
        // A shadow under the plate lifts it off the screen; a lit rim gives it an edge.
        dl.AddRectFilled(ImVec2(a.x, a.y + lift), ImVec2(b.x, b.y + lift), to_u32(color{0, 0, 0, 0.35f * plate.a}),
                         rounding);
        dl.AddRectFilled(a, b, to_u32(plate), rounding);
        dl.AddRect(a, b, to_u32(with_alpha(lighter(plate, 0.16f), 0.8f)), rounding, 0, std::max(1.0f, 1.5f * s));
    }
    if (w.text().empty()) return;
    color text = with_alpha(text_color_of(w), w.alpha() * (enabled ? 1.0f : 0.5f));
    rect inner = r;
    if (held) inner.y += 1.0f;
    draw_text(dl, w.text(), inner,
              {scaled_pixels(w), text, st.align, st.wrap, true, 10.0f * s, false, std::max(r.h, base_pixels(w)),
               base_pixels(w)},
              w.name());
}

float widget_renderer::field_pixels(const widget& w, const rect& r, const std::string& shown) const {
    const float base = base_pixels(w);
    if (interface_scale_ <= 1.0f) return base;
    const float one_line = std::max(base, r.h * 0.8f);
    // The line stays inside its plate, a list's choice beside its arrow (a
    // square of the plate's height); what is typed past that scrolls, as at
    // 100 %.
    const float arrow = w.kind() == widget_kind::dropdown ? r.h : 0.0f;
    const float room = r.w - arrow - 2.0f * field_padding * view_.scale;
    const text_layout fitted = text_layout::fit([&](float size) -> const ImFont& { return *fonts_.pick(size, false); },
                                                scaled_pixels(w), shown, std::max(1.0f, room), r.h, false, one_line);
    return std::max(base, fitted.pixels);
}

void widget_renderer::record_line(const widget& w, const std::string& shown, float pixels) {
    const text_layout line = text_layout::make(*fonts_.pick(pixels, false), pixels, shown, 0.0f);
    record(w.name(), line.widest, line.height(), pixels);
}

bool widget_renderer::under_pointer_reach(const widget& w) const {
    const engine::screen* s = host_.current();
    if (s == nullptr) return false;
    const rect r = w.placed_frame();
    return s->topmost_at({r.x + r.w / 2.0f, r.y + r.h / 2.0f}) == &w;
}

void widget_renderer::draw_input(widget& w, const rect& r) {
    const float pixels = field_pixels(w, r, fields_[w.name()].editing ? fields_[w.name()].buffer : w.text());
    const field_look look(w, r, fonts_.pick(pixels, false), pixels, view_.scale);
    ImGui::PushID(w.name().c_str());
    ImGui::SetCursorScreenPos(min_of(r));
    ImGui::SetNextItemWidth(std::round(r.w));
    if (focus_to_edit_ == w.name()) {
        ImGui::SetKeyboardFocusHere();
        focus_to_edit_.clear();
    }
    field& f = fields_[w.name()];
    // While the player types, the field's own buffer is the truth; otherwise
    // whatever the game put in the widget is.
    if (!f.editing) f.buffer = w.text();
    const ImGuiInputTextFlags flags = w.interactable() ? ImGuiInputTextFlags_None : ImGuiInputTextFlags_ReadOnly;
    // Under a cover (an advert, a panel) a field takes no click, as a button
    // there takes none; it looks the same under the cover.
    const bool covered = !under_pointer_reach(w);
    if (covered) ImGui::PushItemFlag(ImGuiItemFlags_Disabled, true);
    if (ImGui::InputText("##field", &f.buffer, flags)) host_.type_text(w.name(), f.buffer);
    f.editing = ImGui::IsItemActive();
    if (covered) ImGui::PopItemFlag();
    ImGui::PopID();
    record_line(w, f.buffer, pixels);
}

void widget_renderer::draw_dropdown(widget& w, const rect& r) {
    const std::string shown = w.selected_text();
    const float pixels = field_pixels(w, r, shown);
    ImFont* font = fonts_.pick(pixels, false);
    const field_look look(w, r, font, pixels, view_.scale);
    ImGui::PushID(w.name().c_str());
    ImGui::SetCursorScreenPos(min_of(r));
    ImGui::SetNextItemWidth(std::round(r.w));
    const bool covered = w.interactable() && !under_pointer_reach(w);
    if (!w.interactable()) ImGui::BeginDisabled();
    if (covered) ImGui::PushItemFlag(ImGuiItemFlags_Disabled, true);
    if (ImGui::BeginCombo("##list", shown.c_str(), ImGuiComboFlags_HeightLarge)) {
        ImGui::SetWindowFontScale(pixels / font->FontSize);
        const auto& options = w.options();
        for (std::size_t i = 0; i < options.size(); ++i) {
            const bool chosen = static_cast<int>(i) == w.selected_index();
            ImGui::PushID(static_cast<int>(i));
            if (ImGui::Selectable(options[i].c_str(), chosen, 0, ImVec2(0, pixels * 1.6f)))
                host_.choose(w.name(), static_cast<int>(i));
            if (chosen) ImGui::SetItemDefaultFocus();
            ImGui::PopID();
        }
        ImGui::EndCombo();
    }
    if (covered) ImGui::PopItemFlag();
    if (!w.interactable()) ImGui::EndDisabled();
    ImGui::PopID();
    record_line(w, shown, pixels);
}

void widget_renderer::draw_text(ImDrawList& dl, const std::string& text, const rect& r, const text_style& st,
                                const std::string& name) {
    if (st.pixels < 1.0f) return;
    const auto fitted = [&](float pixels, float room, bool wrap) {
        return text_layout::fit([&](float size) -> const ImFont& { return *fonts_.pick(size, st.bold); }, pixels, text,
                                std::max(1.0f, room), r.h, wrap, st.one_line_height);
    };
    const float room_w = r.w - 2.0f * st.padding;
    // Rather than spill out of its frame, or cut a number in two, text that
    // does not fit (a translation, a counter at its limit, a larger scale) is
    // set smaller.
    text_layout layout =
        fitted(std::min(st.pixels, st.base_pixels > 0.0f ? st.base_pixels : st.pixels), room_w, st.wrap);
    if (st.base_pixels > 0.0f && st.base_pixels < st.pixels) {
        // Larger, the screen stays the one it was: a line of it stays one
        // line (what is drawn around it is placed for one), while a text on
        // several may take more. Grown text can fill its box edge to edge,
        // where the next box's starts: a gutter keeps them apart.
        text_layout grown =
            fitted(st.pixels, room_w - 2.0f * scaled_gutter * view_.scale, st.wrap && layout.lines.size() > 1);
        // Never smaller than at 100 %, where it had no gutter (and the search
        // for the size that fits stops a little short of the exact one).
        if (grown.pixels > layout.pixels) layout = std::move(grown);
    }
    record(name, layout.widest, layout.height(), layout.pixels);
    const float pixels = layout.pixels;
    ImFont* font = fonts_.pick(pixels, st.bold);

    const ImU32 col = to_u32(st.color);
    const ImU32 shade = to_u32(color{0.0f, 0.0f, 0.0f, 0.5f * st.color.a});
    const float drop = std::max(1.0f, std::round(pixels / 16.0f));
    float y = r.y + (r.h - layout.height()) / 2.0f;
    for (const auto& line : layout.lines) {
        float x = r.x + st.padding;
        if (st.align == engine::text_align::center) x = r.x + (r.w - line.width) / 2.0f;
        if (st.align == engine::text_align::right) x = r.x + r.w - st.padding - line.width;
        const ImVec2 at(std::round(x), std::round(y));
        const char* b = line.text.data();
        const char* e = b + line.text.size();
        if (b != e) {
            // Light letters over bright art get a soft drop shadow to stand on.
            if (st.shadow) dl.AddText(font, pixels, ImVec2(at.x + drop, at.y + drop), shade, b, e);
            dl.AddText(font, pixels, at, col, b, e);
        }
        y += layout.line_height;
    }
}

void widget_renderer::draw_warning(ImDrawList& dl, const std::string& warning, const engine::screen* shown) {
    const float s = view_.scale;
    const rect area = view_.area();
    const float pixels = std::max(13.0f, 22.0f * s) * interface_scale_;  // readable even in a small window
    const float pad = 14.0f * s;
    ImFont* font = fonts_.pick(pixels, true);
    const text_layout layout = text_layout::make(*font, pixels, warning, area.w - 2.0f * pad);
    float top = area.y;
    if (const widget* bar = shown != nullptr ? shown->find(resource_bar_plate) : nullptr;
        bar != nullptr && bar->visible()) {
        const rect r = view_.to_window(bar->placed_frame());
        top = std::max(top, r.y + r.h);
    }
    const rect band{area.x, top, area.w, layout.height() + 2.0f * pad};
    dl.AddRectFilled(min_of(band), max_of(band), to_u32(warning_color));
    dl.AddLine(ImVec2(band.x, std::round(band.y + band.h)), ImVec2(band.x + band.w, std::round(band.y + band.h)),
               to_u32(color{0.25f, 0.02f, 0.02f, 1.0f}), std::max(1.0f, 2.0f * s));
    draw_text(dl, warning, band, {pixels, color{1, 1, 1, 1}, engine::text_align::center, true, true, pad, true});
}

}  // namespace durnhollow
