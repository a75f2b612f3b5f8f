#include "defence/troopmovements.h"

#include <string>
#include <vector>

#include "core/movelist.h"
#include "defence/defencetable.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

void move_guards(game& g, const wave_direction& d, const tick_pass& pass) {
    const std::int32_t now = pass.now_minute;
    const auto arrived = [&](const move_entry& amount, const move_entry& arrival) {
        pass.report(arrival.value, journal_kind::guards, {{"direction", d.name}, {"count", amount.value}});
    };
    statestore& s = g.store;
    const std::string moves = s.getString(d.move, "");
    if (moves.empty()) return;
    const std::string times = s.getString(d.movetime, "");
    const std::string move_key(d.move.name());
    const std::string time_key(d.movetime.name());

    // Only the deployment writes these lists. If they are damaged anyway, the
    // guards on the way stay where they are rather than joining by a guess.
    const auto amounts = parse_move_list(moves);
    if (!amounts) {
        g.os.log.warning("The move list " + move_key + " is damaged (" + quoted(moves) +
                         "): the guards on their way there were left as they are");
        return;
    }
    const auto arrivals = parse_move_list(times);
    if (!arrivals) {
        g.os.log.warning("The arrival list " + time_key + " is damaged (" + quoted(times) +
                         "): the guards on their way there were left as they are");
        return;
    }
    if (amounts->size() != arrivals->size()) {
        g.os.log.warning("The lists " + move_key + " (" + quoted(moves) + ") and " + time_key + " (" + quoted(times) +
                         ") differ in length: the guards on their way there were left as they are");
        return;
    }

    if (amounts->size() == 1) {
        if ((*arrivals)[0].value < now) {
            s.addInt(d.guards, (*amounts)[0].value);
            arrived((*amounts)[0], (*arrivals)[0]);
            s.setString(d.move, "");
            s.setString(d.movetime, "");
        }
        return;
    }

    std::vector<std::size_t> on_the_way;
    for (std::size_t i = 0; i < amounts->size(); ++i) {
        g.os.log.info(move_key + ": " + (*amounts)[i].text);
        g.os.log.info(time_key + ": " + (*arrivals)[i].text);
        if ((*arrivals)[i].value < now) {
            s.addInt(d.guards, (*amounts)[i].value);
            arrived((*amounts)[i], (*arrivals)[i]);
        } else {
            on_the_way.push_back(i);
        }
    }
    s.setString(d.move, joined_move_list(*amounts, on_the_way));
    s.setString(d.movetime, joined_move_list(*arrivals, on_the_way));
    if (on_the_way.size() > 1) g.os.log.info(std::to_string(amounts->size()) + " GIGACOUNT END");
}

}  // namespace

void troopmovements(game& g, const tick_pass& pass) {
    for (const wave_direction& d : wave_directions) move_guards(g, d, pass);
}

}  // namespace durnhollow
