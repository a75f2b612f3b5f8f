#include "tests/random/random_player.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/directions.h"
#include "core/movelist.h"
#include "engine/screen.h"
#include "screens/layouttable.h"
#include "screens/screencatalog.h"
#include "state/keyschema.h"
#include "state/screennames.h"

namespace durnhollow {

namespace {

// Counts the rules never take below 0. The titans' count may go below 0 in
// a wave's last battle step (a beaten wave): it is not among them.
constexpr std::array never_negative = {
    "food",
    "wood",
    "steel",
    "population",
    "manpower",
    "militarypolice",
    "scoutinglegion",
    "stationaryguard",
    "stationaryguardnorth",
    "stationaryguardeast",
    "stationaryguardsouth",
    "stationaryguardwest",
    "policenorth",
    "policeeast",
    "policesouth",
    "policewest",
    "wallnorth",
    "walleast",
    "wallsouth",
    "wallwest",
    "expedition1survivers",
    "expedition2survivers",
    "expedition3survivers",
    "prism",
    "totaltitanskilled",
    "foodfarms",
    "timbercamps",
    "steelfoundries",
};

constexpr std::int64_t month_seconds = 30LL * 24 * 60 * 60;

const std::vector<std::string>& junk_words() {
    static const std::vector<std::string> words = {
        "",
        "0",
        "1",
        "-1",
        "2",
        "5",
        "1000",
        "999999",
        "2147483647",
        "-2147483648",
        "2147483648",
        "99999999999",
        "1e9",
        "1.5",
        "+3",
        " 7",
        "abc",
        "North",
        "East",
        "South",
        "West",
        "north",
        "Nowhere",
        "farms",
        "camps",
        "foundries",
        "militarypolice",
        "scoutinglegion",
        "stationaryguard",
        "Democracy",
        "Monarchy",
        "Communism",
        "Fascism",
        "1,2",
        "\xC3\xA9",
        "zzzz.zzz",
        "%s",
        "\\",
        "Outer wall",
        "Inner wall",
    };
    return words;
}

bool is_number_text(const std::string& text) {
    if (text.empty()) return false;
    const std::size_t digits = text.front() == '-' ? 1 : 0;
    return text.size() > digits && text.find_first_not_of("0123456789", digits) == std::string::npos;
}

}  // namespace

random_player::random_player(const options& opts)
    : folder_(opts.folder), name_(opts.name), random_(opts.seed), script_(script(), std::ios::trunc) {
    script_driver::options driving;
    driving.seed = opts.seed;
    driving.record_file = recording();
    driving.store_file = opts.store_file;
    driver_ = std::make_unique<script_driver>(driving, out_);
    started_ = driver_->start();
    if (!started_) fault_ = "the driver cannot start: " + out_.str();
    // Half the games start past the tutorial, where the rest of the rules are.
    if (started_ && opts.seed % 2 == 0) {
        for (const char* line : {"sets lang eng", "set tutorialstep 999", "set firstboot 1"}) {
            script_ << line << '\n';
            driver_->play_line(line, ++line_number_);
        }
    }
}

random_player::~random_player() {
    finish();
}

void random_player::finish() {
    if (finished_ || !started_) return;
    finished_ = true;
    driver_->finish();
    script_.flush();
}

std::string random_player::junk_argument() {
    if (chance(3) == 0)
        return std::to_string(std::uniform_int_distribution<std::int64_t>(-2'000'000, 2'000'000)(random_));
    return pick(junk_words());
}

std::string random_player::junk_text() {
    if (chance(4) == 0) return std::string(static_cast<std::size_t>(chance(300)), 'x');
    return junk_argument();
}

std::string random_player::next_line() {
    game_runtime& game = driver_->game();
    const engine::screen* shown = game.host().current();
    std::vector<std::string> buttons, fields, lists;
    if (shown != nullptr) {
        for (const auto& w : shown->widgets()) {
            if (w->removed()) continue;
            if (w->kind() == engine::widget_kind::button) buttons.push_back(w->name());
            if (w->kind() == engine::widget_kind::input_field) fields.push_back(w->name());
            if (w->kind() == engine::widget_kind::dropdown && !w->options().empty()) lists.push_back(w->name());
        }
    }
    const std::vector<std::string> actions = shown != nullptr ? shown->action_names() : std::vector<std::string>{};
    const std::string minute = "minute " + std::to_string(first_minute_ + seconds_passed_ / 60);
    switch (chance(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
            if (!buttons.empty()) return "press " + pick(buttons);
            break;
        case 5:
        case 6:
        case 7:
            if (!actions.empty()) return "call " + pick(actions) + " " + junk_argument();
            break;
        case 8:
            if (!fields.empty()) return "type " + pick(fields) + " " + junk_text();
            break;
        case 9:
            if (!lists.empty()) {
                const std::string list = pick(lists);
                return "choose " + list + " " + pick(shown->find(list)->options());
            }
            break;
        case 10:
        case 11: {
            std::vector<std::string> screens;
            for (const std::string_view s : screen_catalogue()) screens.emplace_back(s);
            return "open " + (chance(10) == 0 ? std::string("Nowhere") : pick(screens));
        }
        case 12:
        case 13:
        case 14: {
            // A second to a month, evenly spread over its orders of size.
            const double exponent =
                std::uniform_real_distribution<double>(0.0, std::log(double(month_seconds)))(random_);
            const auto wait = static_cast<std::int64_t>(std::exp(exponent));
            seconds_passed_ += wait;
            const std::string answered = "minute " + std::to_string(first_minute_ + seconds_passed_ / 60);
            // Long waits are the game closed, or left alone: the endpoint
            // answers later and a few seconds of frames catch up.
            return answered + "\nrun " + std::to_string(std::min<std::int64_t>(wait, 3));
        }
        case 15:
            switch (chance(5)) {
                case 0: return "offline\nrun 2\n" + minute;
                case 1: return "respond 500 " + junk_text() + "\nrun 2\n" + minute;
                case 2: return "respond 200 " + junk_argument() + "\nrun 2\n" + minute;
                default: return minute + "\nrun 1";
            }
        case 16:
            if (chance(3) == 0) return "restart";
            break;
        case 17:
            switch (chance(6)) {
                case 0: return "advert ready";
                case 1: return "advert finish";
                case 2: return "advert skip";
                case 3: return "advert fail no fill";
                case 4: return "review ok";
                default: return "review error";
            }
        default: break;
    }
    return "frames " + std::to_string(1 + chance(30));
}

bool random_player::step() {
    if (!fault_.empty() || finished_) return false;
    std::istringstream lines(next_line());
    std::string line;
    while (std::getline(lines, line)) {
        script_ << line << '\n';
        ++line_number_;
        out_.str({});
        if (driver_->play_line(line, line_number_) != 0) {
            fault_ = "line " + std::to_string(line_number_) + " \"" + line + "\" stopped the driver: " + out_.str();
            return false;
        }
    }
    ++actions_;
    fault_ = check(driver_->game());
    return fault_.empty();
}

std::string random_player::check(game_runtime& game) {
    const statestore& store = game.store();
    for (const std::string& key : store.sorted_keys()) {
        const key_info* row = find_key(key);
        if (row == nullptr) return "the store holds " + key + ", which is no key of the game";
        const auto value = store.find(key);
        const bool text = value && std::holds_alternative<std::string>(*value);
        if (text != (row->kind == key_kind::text)) return key + " holds a value of the wrong kind";
        // A number kept as text is a number all the same.
        if (text) {
            const std::string& s = std::get<std::string>(*value);
            std::int64_t n = 0;
            if (is_number_text(s) && (std::from_chars(s.data(), s.data() + s.size(), n).ec != std::errc() ||
                                      !std::in_range<std::int32_t>(n)))
                return key + " holds " + s + ", past 32 bits";
        }
    }
    for (const char* key : never_negative) {
        if (const auto value = store.find(key); value && std::get<std::int32_t>(*value) < 0)
            return std::string(key) + " is " + std::to_string(std::get<std::int32_t>(*value)) + ", below 0";
    }
    for (const direction& d : directions) {
        const std::string moves = std::string(d.key) + "move";
        const std::string times = moves + "time";
        // The empty text is nobody on the way.
        const auto entries = [&store](const std::string& key) {
            const std::string list = store.getString(store_key(key));
            return list.empty() ? std::optional<move_list>(std::in_place) : parse_move_list(list);
        };
        const auto list = entries(moves);
        const auto arrivals = entries(times);
        if (!list || !arrivals) return moves + " or " + times + " cannot be read";
        if (list->size() != arrivals->size())
            return moves + " has " + std::to_string(list->size()) + " groups but " + times + " " +
                   std::to_string(arrivals->size()) + " arrivals";
    }
    const engine::screen* shown = game.host().current();
    if (shown != nullptr && shown->name() != screen_names::main) {
        // A way back is a button called back...; the language screen's way on
        // is a language chosen (it opens the main screen). While the clock is
        // fetched the loading picture takes every click: the way back shows
        // again once it is known.
        const bool way_back = std::any_of(shown->bindings().begin(), shown->bindings().end(), [&](const auto& b) {
            const engine::widget* w = shown->find(b.first);
            const bool named = b.first.starts_with("back") || b.second == "lang.setlang";
            if (!named || w == nullptr || !w->pressable()) return false;
            const engine::rect r = w->placed_frame();
            const engine::widget* top = shown->topmost_at({r.x + r.w / 2.0f, r.y + r.h / 2.0f});
            return top == w || (top != nullptr && top->name() == loading_cover.name);
        });
        if (!way_back) return "the screen " + shown->name() + " has no way back";
    }
    return {};
}

}  // namespace durnhollow
