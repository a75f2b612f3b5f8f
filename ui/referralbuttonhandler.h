#pragma once
#include <string>

#include "engine/component.h"
#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// The achievements screen's copy button: puts the referral link, as the
// screen's field shows it, on the clipboard.
class referralbuttonhandler : public engine::component {
public:
    referralbuttonhandler(game& g, engine::screen& screen);

    void copylink(const std::string& text);

private:
    game& g_;
    engine::screen& screen_;
};

}  // namespace durnhollow
