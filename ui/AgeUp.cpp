#include "ui/AgeUp.h"

#include <algorithm>
#include <array>

#include "engine/handler_actions.h"
#include "state/screennames.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

constexpr std::array<engine::handler_action<AgeUp>, 3> actions = {{
    {"opennotif", &AgeUp::opennotif},
    {"ageup", &AgeUp::ageup},
    {"closenotif", &AgeUp::closenotif},
}};

constexpr float fade_seconds = 0.6f;
constexpr float pulse_alpha = 0.4f;
constexpr int fades_per_pulse_run = 14;

}  // namespace

AgeUp::AgeUp(game& g, engine::screen& screen, ageup_options options)
    // The panel is needed; without the highlight it warns and opens all the
    // same, and the forward base button is grown only where there is one.
    : notification(screen.need("notification")),
      fbbutton(screen.find("fbbutton")),
      m_targetImage(screen.find("ageuphighlight")),
      ageupaudio(g.os.audio.create_source("ageupaudio", "ageup", false)),
      g_(g),
      screen_(screen),
      options_(std::move(options)),
      last_frame_(g.host.now()) {
    engine::register_actions<AgeUp>(screen, "AgeUp", *this, actions);
}

AgeUp::~AgeUp() {
    g_.os.audio.destroy(ageupaudio);
}

void AgeUp::update(float /*seconds*/) {
    last_frame_ = g_.host.now();
}

float AgeUp::frame_seconds() const {
    return static_cast<float>(std::max(0.0, g_.host.now() - last_frame_));
}

void AgeUp::opennotif(const std::string& /*unused*/) {
    if (g_.store.getInt("tutorialstep") < 9) return;
    if (notification != nullptr) {
        notification->set_scale(0.0f);
        notification->set_active(true);
        screen_.tween_scale(*notification, 1.0f, 0.2f, options_.easeType);
    }
    if (m_targetImage == nullptr) {
        g_.os.log.warning("Please set TargetImage in the Inspector before trying this.");
        return;
    }
    screen_.start(FadeInOut());
}

void AgeUp::ageup(const std::string& /*unused*/) {
    statestore& s = g_.store;
    // There is one age-up: in age 2 the button is out of sight, and a press
    // that reaches here all the same takes nothing.
    if (s.getInt("age", 1) >= 2) return;
    const std::int32_t prism = s.getInt("prism", 0);
    if (prism < ageup_price) {
        g_.host.load_screen(std::string(screen_names::shop));
        return;
    }
    s.setInt("prism", prism - ageup_price);
    s.setInt("age", 2);
    g_.os.audio.play(ageupaudio);
    if (notification != nullptr) {
        screen_.tween_scale(*notification, 1.1f, 2.9f, options_.easeType, 0.7f);
        screen_.tween_scale(*notification, 0.0f, 0.3f, options_.easeType, 3.6f);
    }
    if (fbbutton != nullptr) {
        fbbutton->set_scale(0.0f);
        screen_.tween_scale(*fbbutton, 1.0f, 1.0f, options_.easeType, 4.0f);
    }
}

void AgeUp::closenotif(const std::string& /*unused*/) {
    if (notification != nullptr) notification->set_active(false);
}

engine::sequence AgeUp::FadeInOut() {
    for (int i = 0; i < fades_per_pulse_run; ++i) {
        const bool rising = i % 2 == 0;
        co_await Fade(rising ? 0.0f : pulse_alpha, rising ? pulse_alpha : 0.0f);
    }
}

engine::sequence AgeUp::Fade(float start, float end) {
    // The timer is shared: a second pulse run started meanwhile resets it too,
    // and both runs' fades end early.
    m_timerCurrent = 0.0f;
    while (m_timerCurrent <= fade_seconds) {
        m_timerCurrent += frame_seconds();
        const float blend = options_.m_smoothCurve(std::clamp(m_timerCurrent / fade_seconds, 0.0f, 1.0f));
        if (m_targetImage != nullptr) m_targetImage->set_alpha(std::clamp(start + (end - start) * blend, 0.0f, 1.0f));
        engine::wait_seconds skip = m_skipFrame;
        co_await skip;
    }
}

}  // namespace durnhollow
