#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/easing.h"
#include "engine/screen.h"
#include "engine/sequence.h"
#include "engine/widget.h"
#include "platform/audio.h"
#include "state/game.h"

namespace durnhollow {

// What the second age costs.
inline constexpr std::int32_t ageup_price = 500;

// What the main screen's layout tells the age-up panel.
struct ageup_options {
    engine::easing easeType = engine::easing::out_back;
    // Maps a fade's time fraction (0..1) to its blend fraction.
    std::function<float(float)> m_smoothCurve = [](float t) { return t * t * (3.0f - 2.0f * t); };
};

// The age-up panel on the main screen: opened with a pop-in and a pulsing
// highlight, paid for with ageup_price prisms and a celebration, closed at once.
//
// Names the game has always used: AgeUp, opennotif, ageup, closenotif, FadeInOut,
// Fade, notification, fbbutton, easeType, ageupaudio, m_targetImage,
// m_smoothCurve, m_timerCurrent, m_skipFrame.
class AgeUp : public engine::component {
public:
    AgeUp(game& g, engine::screen& screen, ageup_options options = {});
    ~AgeUp() override;
    AgeUp(const AgeUp&) = delete;
    AgeUp& operator=(const AgeUp&) = delete;

    void update(float seconds) override;

    void opennotif(const std::string& unused = {});
    void ageup(const std::string& unused = {});
    void closenotif(const std::string& unused = {});

    engine::sequence FadeInOut();
    engine::sequence Fade(float start, float end);

    engine::widget* notification;
    engine::widget* fbbutton;
    engine::widget* m_targetImage;
    platform::sound_id ageupaudio;

private:
    // The elapsed time of the frame now running, as a frame step would get it.
    float frame_seconds() const;

    game& g_;
    engine::screen& screen_;
    ageup_options options_;
    float m_timerCurrent = 0.0f;
    const engine::wait_seconds m_skipFrame{0.01};
    double last_frame_ = 0.0;
};

}  // namespace durnhollow
