/*
 * Brings guards to their walls during a tick. For each direction two parallel lists in the store,
 * amounts and arrival minutes, are parsed and checked against each other; entries whose minute has
 * passed are added to the wall's guards and reported. What is left is written back, so no entry
 * joins twice. Damaged or unequal lists are only logged, and the other directions still get their
 * turn.
 */
#include "defence/troopmovements.h"

#include <string>

#include "core/movelist.h"
#include "defence/defencetable.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Writes "<key>: <entry>" through one buffer the whole pass shares.
void log_entry(platform::log& log, std::string& line, std::string_view key, std::string_view entry) {
    line.assign(key);
    line += ": ";
    line += entry;
    log.info(line);
}

void move_guards(game& g, const wave_direction& d, const tick_pass& pass, std::string& line) {
    const std::int32_t now = pass.now_minute;
    // The report carries the arrival's own minute, not the minute of the pass, which may come
    // later.
    const auto arrived = [&](const move_entry& amount, const move_entry& arrival) {
        pass.report(arrival.value, journal_kind::guards, {{"direction", d.name}, {"count", amount.value}});
    };
    statestore& s = g.store;
    const std::string moves = s.getString(d.move, "");
    // Nobody on the way is the normal case. It has to leave before parsing, because the parser
    // refuses an empty text and would have it logged as damage.
    if (moves.empty()) return;
    const std::string times = s.getString(d.movetime, "");

    // Only the deployment writes these lists. If they are damaged anyway, the
    // guards on the way stay where they are rather than joining by a guess.
    const auto amounts = parse_move_list(moves);
    if (!amounts) {
        g.os.log.warning("The move list " + std::string(d.move.name()) + " is damaged (" + quoted(moves) +
                         "): the guards on their way there were left as they are");
        return;
    }
    const auto arrivals = parse_move_list(times);
    if (!arrivals) {
        g.os.log.warning("The arrival list " + std::string(d.movetime.name()) + " is damaged (" + quoted(times) +
                         "): the guards on their way there were left as they are");
        return;
    }
    // Entries are paired by position, so the loop below may index both lists with one counter only
    // when their sizes agree.
    if (amounts->size() != arrivals->size()) {
        g.os.log.warning("The lists " + std::string(d.move.name()) + " (" + quoted(moves) + ") and " +
                         std::string(d.movetime.name()) + " (" + quoted(times) +
                         ") differ in length: the guards on their way there were left as they are");
        return;
    }

    if (amounts->size() == 1) {
        // Strictly before now: guards due at minute 100 still walk in a pass at minute 100 and
        // join in one at 101.
        if ((*arrivals)[0].value < now) {
            s.addInt(d.guards, (*amounts)[0].value);
            arrived((*amounts)[0], (*arrivals)[0]);
            s.setString(d.move, "");
            s.setString(d.movetime, "");
        }
        return;
    }

    platform::log& log = g.os.log;
    // Asked once, so that no log lines are built when the log does not keep them.
    const bool told = log.keeps(platform::log_level::info);
    // The one test for who is still walking, used by the loop and by both rewrites. With amounts
    // "5,7", arrivals "100,200" and now 150, the 5 join and the entry of 7 goes on walking.
    const auto walking = [&](std::size_t i) { return (*arrivals)[i].value >= now; };
    std::size_t on_the_way = 0;
    for (std::size_t i = 0; i < amounts->size(); ++i) {
        if (told) {
            log_entry(log, line, d.move.name(), (*amounts)[i].text(moves));
            log_entry(log, line, d.movetime.name(), (*arrivals)[i].text(times));
        }
        if (walking(i)) {
            ++on_the_way;
        } else {
            s.addInt(d.guards, (*amounts)[i].value);
            arrived((*amounts)[i], (*arrivals)[i]);
        }
    }
    // Nobody arrived: the lists stay as they are, letter for letter.
    if (on_the_way < amounts->size()) {
        // Both lists are filtered by the same positions, so that amounts and minutes stay paired.
        s.setString(d.move, joined_move_list(moves, *amounts, walking));
        s.setString(d.movetime, joined_move_list(times, *arrivals, walking));
    }
    if (on_the_way > 1 && told) log.info(std::to_string(amounts->size()) + " GIGACOUNT END");
}

}  // namespace

void troopmovements(game& g, const tick_pass& pass) {
    std::string line;
    for (const wave_direction& d : wave_directions) move_guards(g, d, pass, line);
}

}  // namespace durnhollow
