/*
 * Carries the store's state over to the main screen's widgets whenever the object is called. The
 * constructor resolves the widget pointers, some of which may be null, and the call then works
 * through age, wall strengths, ring, wave, event icon and tutorial stage in turn. An age, ring or
 * titan location that matches no known value leaves its widgets as the previous call left them.
 * Data for the four directions sits in parallel arrays matched by index.
 */
#include "ui/mainscreendisplay.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "clock/mapwidgets.h"
#include "clock/puppeteer.h"
#include "core/directions.h"
#include "core/rings.h"
#include "defence/defencetable.h"
#include "state/eventdays.h"
#include "state/statestore.h"
#include "state/storekey.h"
#include "ui/tutorialsteps.h"

namespace durnhollow {

namespace {

// Where the wall labels stand on each ring, north, east, south, west. On the
// outer ring they stand at their anchors: a ring reclaimed from the middle
// one brings them back out with it. The titans and their captions move with
// them, so that a wave waits just outside the ring it attacks.
struct ring_offsets {
    std::string_view ring;
    std::array<engine::vec2, durnhollow::directions.size()> offsets;
};
// The offsets lead from the outer anchors toward the centre: the east entry is {-230, 0} on the
// middle ring, 230 units to the left, and {-310, 0} on the inner one.
constexpr std::array<ring_offsets, ring_order.size()> rings = {{
    {ring_order[0], {}},
    {ring_order[1], {{{0, -150}, {-230, 0}, {0, 150}, {230, 0}}}},
    {ring_order[2], {{{0, -250}, {-310, 0}, {0, 250}, {310, 0}}}},
}};

std::string percentage_text(std::int32_t strength) {
    return std::to_string(strength) + "%";
}

// A count of 3 gives "3"; zero or less gives "cleaning up".
std::string titan_count_text(std::int32_t count) {
    return count >= 1 ? std::to_string(count) : std::string("cleaning up");
}

}  // namespace

mainscreendisplay::mainscreendisplay(engine::screen& screen, std::span<const std::string_view> closed_in_tutorial)
    : age1(screen.need("age1")),
      age2(screen.need("age2")),
      forwardbase(screen.need("forwardbase")),
      mapouter(screen.need("mapouter")),
      mapmiddle(screen.need("mapmiddle")),
      mapinner(screen.need("mapinner")),
      directions{},
      notif(screen.need("notif")),
      skip(screen.need("skip")) {
    // The member array hides the namespace's table of the same name here, so the table needs its
    // qualifier. The caption widget is stored twice, as titandesc and inside titancount, because
    // it carries either the word "incoming" or the number of titans.
    for (std::size_t i = 0; i < directions.size(); ++i) {
        const map_direction_widgets n = map_widgets_of(durnhollow::directions[i]);
        engine::widget* caption = screen.need(n.titan_caption);
        directions[i] = {engine::shown_text<std::int32_t>(screen.need(n.wall_text)),
                         screen.need(n.wall),
                         screen.need(n.titan),
                         caption,
                         screen.need(n.marker),
                         engine::shown_text<std::int32_t>(caption)};
    }
    for (std::string_view name : closed_in_tutorial) closed_buttons.push_back(screen.need(std::string(name)));
    // The map's own ways to other screens open nothing until the tutorial
    // ends either: the forward base and the titans.
    closed_buttons.push_back(screen.need("fbbutton"));
    for (const durnhollow::direction& d : durnhollow::directions) {
        closed_buttons.push_back(screen.need(map_widgets_of(d).titan_button));
    }
}

void mainscreendisplay::operator()(puppeteer& view) {
    game& g = view.context();
    const statestore& s = g.store;

    const std::int32_t age = s.getInt("age", 1);
    if (age == 1 || age == 2) {
        show(age1, age == 1);
        show(age2, age == 2);
        show(forwardbase, age == 2);
    }

    for (std::size_t i = 0; i < directions.size(); ++i) {
        // The labels were looked up in the order of directions, but the key comes from
        // wave_directions. Both tables must list the directions in the same order, or one wall's
        // strength lands on another wall's label.
        directions[i].percentagetext.show(percentage_text, s.getInt(wave_directions[i].wall));
    }

    const std::string ring = s.getString("wall");
    for (const ring_offsets& r : rings) {
        if (ring != r.ring) continue;
        show(mapouter, r.ring == ring_order[0]);
        show(mapmiddle, r.ring == ring_order[1]);
        show(mapinner, r.ring == ring_order[2]);
        for (std::size_t i = 0; i < directions.size(); ++i) {
            for (engine::widget* w : {directions[i].percentage, directions[i].titan, directions[i].titandesc}) {
                if (w != nullptr) w->set_position(r.offsets[i]);
            }
        }
    }

    // 64 bits: a stray stored minute must not overflow the difference.
    const std::int32_t now = s.getInt("epochminutes");
    const std::int32_t attack = s.getInt("titanwhenattack");
    // Titans appear from 11 minutes before the attack: with now at 1000, an attack at 1011 shows
    // them and one at 1012 does not. The cast has to come before the subtraction, which would
    // otherwise be done in 32 bits.
    if (s.getInt("atwar") != 1 || std::int64_t{attack} - now > 11) {
        for (const direction& d : directions) {
            show(d.titan, false);
            show(d.titandesc, false);
            show(d.explosion, false);
        }
    } else {
        const std::string location = s.getString("titanlocation");
        for (std::size_t i = 0; i < directions.size(); ++i) {
            if (wave_directions[i].name != location) continue;
            for (std::size_t j = 0; j < directions.size(); ++j) {
                show(directions[j].titan, j == i);
                show(directions[j].titandesc, j == i);
            }
            // From the attack minute itself onward, now equal to attack included, the caption
            // changes from the fixed word to the count and the explosion shows.
            if (now < attack) {
                write(directions[i].titandesc, "incoming");
                show(directions[i].explosion, false);
            } else {
                const std::int32_t count = s.getInt("titancount");
                directions[i].titancount.show(titan_count_text, count);
                show(directions[i].explosion, true);
            }
            // The branches above set only the attacked direction's explosion, so one left showing
            // elsewhere by an earlier wave is hidden here.
            for (std::size_t j = 0; j < directions.size(); ++j) {
                if (j != i) show(directions[j].explosion, false);
            }
        }
    }

    if (s.getInt("shownotif") == 1) {
        const std::int32_t day = s.getInt("day");
        // The done key is read only on an event day, since && stops at the first false. Other days
        // count as unanswered, so the icon stays up through day event_days.
        const bool answered = is_event_day(day) && s.getInt(event_done_key(day)) == 1;
        show(notif, !answered && day <= event_days);
    }

    const std::int32_t stage = s.getInt("tutorialstep");
    for (engine::widget* button : closed_buttons) {
        if (button != nullptr) button->set_interactable(stage >= finished_stage);
    }
    // The button lasts only through stages 3 to 8. Clearing the pointer keeps later frames from
    // touching the removed widget, and this object never looks it up again.
    if (skip != nullptr && (stage > 8 || stage <= 2)) {
        skip->remove();
        skip = nullptr;
    }
}

}  // namespace durnhollow
