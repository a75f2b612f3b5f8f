#include "app/driver/script_driver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/driver/json_text.h"
#include "feedback/Toast.h"
#include "platform/real/sqlite_store.h"
#include "state/keyschema.h"

namespace durnhollow {

namespace {

engine::vec2 centre(const engine::rect& r) {
    return {r.x + r.w / 2.0f, r.y + r.h / 2.0f};
}

constexpr double frame_seconds = 1.0 / 60.0;
// The longest a single run or frames line may simulate: a year. Past that a
// typo would keep the script going for hours.
constexpr double longest_run_seconds = 365.0 * 24 * 60 * 60;
constexpr long longest_run_frames = static_cast<long>(longest_run_seconds * 60);

std::string number_text(float value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : "0";
}

// Splits "command rest of the line".
std::pair<std::string, std::string> split_first(const std::string& line) {
    const auto space = line.find(' ');
    if (space == std::string::npos) return {line, {}};
    return {line.substr(0, space), line.substr(space + 1)};
}

// A whole number in T's range, with at most one sign ("+5" and "-5", never
// "+-5").
template <typename T>
bool parse_int(const std::string& text, T& out) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    if (first != text.data() && first != last && *first == '-') return false;
    const auto [end, error] = std::from_chars(first, last, out);
    return error == std::errc() && end == last && first != last;
}

// Seconds from 0 to a year, in plain decimal notation.
bool parse_seconds(const std::string& text, double& out) {
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(out) && out >= 0 &&
           out <= longest_run_seconds;
}

// Why a script may not write the key this way; empty when it may.
std::string key_refusal(const std::string& key, bool text) {
    const key_info* row = find_key(key);
    if (row == nullptr) return "there is no key " + json_quote(key) + " in the game";
    if ((row->kind == key_kind::text) != text) {
        return json_quote(key) + (text ? " holds a number: use set" : " holds a text: use sets");
    }
    return {};
}

std::string value_text(const std::optional<platform::stored_value>& value) {
    if (!value) return "(absent)";
    if (const auto* i = std::get_if<std::int32_t>(&*value)) return std::to_string(*i);
    return json_quote(std::get<std::string>(*value));
}

}  // namespace

script_driver::script_driver(options opts, std::ostream& out) : opts_(std::move(opts)), out_(out) {}

script_driver::~script_driver() {
    stop_app();
}

bool script_driver::start_app() {
    if (!world_) world_ = std::make_unique<platform::fake_platform>(opts_.seed);
    platform::persistence* backing = &memory_;
    if (opts_.store_file) {
        platform::result outcome;
        file_store_ = platform::sqlite_store::open(*opts_.store_file, outcome);
        if (!file_store_) {
            out_ << "error: " << outcome.error << '\n';
            return false;
        }
        backing = file_store_.get();
    }
    runtime_ = std::make_unique<game_runtime>(world_->os, *backing);
    if (auto r = runtime_->open(); !r) {
        out_ << "error: " << r.error << '\n';
        return false;
    }
    frame_ = 0;
    return true;
}

void script_driver::stop_app() {
    runtime_.reset();
    file_store_.reset();
}

void script_driver::run_frames(long frames) {
    for (long i = 0; i < frames; ++i) {
        ++frame_;
        world_->clock.advance(frame_seconds);
        runtime_->frame(static_cast<double>(frame_) / 60.0);
        log_.take(world_->log);  // a year of frames keeps a count, not a copy a frame
    }
}

bool script_driver::fail(const std::string& message) {
    out_ << "error: " << message << '\n';
    return false;
}

void script_driver::refuse(const std::string& message) {
    out_ << "refused: " << message << '\n';
}

int script_driver::run(std::istream& in) {
    if (!start_app()) return 1;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        line = line.substr(first);
        if (!execute(line)) return 2;
        if (const auto faults = runtime_->take_faults(); !faults.empty()) {
            for (const auto& f : faults) out_ << "error: line " << number << ": " << f << '\n';
            return 2;
        }
        if (const std::string e = world_->random.take_error(); !e.empty()) {
            out_ << "error: line " << number << ": " << e << '\n';
            return 2;
        }
        // Between commands is between frames: loads asked for take effect and
        // what changed is saved.
        runtime_->host().apply_pending_load();
        runtime_->store().commit();
        out_.flush();
    }
    return 0;
}

bool script_driver::execute(const std::string& line) {
    const auto [command, rest] = split_first(line);
    engine::screen* screen = runtime_->host().current();
    statestore& store = runtime_->store();

    if (command == "minute") {
        std::int32_t minute = 0;
        if (!parse_int(rest, minute)) return fail("minute needs a 32-bit whole number: " + line);
        world_->http.answer(200, rest);
    } else if (command == "respond") {
        const auto [status_text, body] = split_first(rest);
        int status = 0;
        if (!parse_int(status_text, status) || status < 100 || status > 999) {
            return fail("respond needs a status code and a text: " + line);
        }
        world_->http.answer(status, unescape_script_text(body));
    } else if (command == "offline") {
        if (!rest.empty()) return fail("offline takes no argument");
        world_->http.go_offline();
    } else if (command == "draws") {
        std::istringstream values(rest);
        std::string token;
        bool any = false;
        while (values >> token) {
            std::int32_t value = 0;
            if (!parse_int(token, value)) return fail("draws needs whole numbers: " + line);
            world_->random.queue(value);
            any = true;
        }
        if (!any) return fail("draws needs at least one value");
    } else if (command == "open") {
        if (rest.empty()) return fail("open needs a screen name");
        if (!runtime_->host().has_screen(rest)) {
            refuse("there is no screen named " + json_quote(rest));
        } else {
            runtime_->open_screen(rest);
        }
    } else if (command == "run") {
        double seconds = 0;
        if (!parse_seconds(rest, seconds)) return fail("run needs a number of seconds up to a year: " + line);
        run_frames(std::lround(seconds * 60.0));
    } else if (command == "frames") {
        long frames = 0;
        if (!parse_int(rest, frames) || frames < 0 || frames > longest_run_frames) {
            return fail("frames needs a whole number of frames up to a year: " + line);
        }
        run_frames(frames);
    } else if (command == "press") {
        if (rest.empty()) return fail("press needs a widget name");
        engine::widget* w = screen != nullptr ? screen->find(rest) : nullptr;
        if (w == nullptr || w->kind() != engine::widget_kind::button) {
            refuse("there is no button " + json_quote(rest));
        } else if (!w->visible()) {
            refuse(json_quote(rest) + " is hidden");
        } else if (!w->interactable()) {
            refuse(json_quote(rest) + " is not interactable");
        } else if (const engine::widget* top = screen->topmost_at(centre(w->placed_frame())); top != w) {
            // As a player would: a click on its middle.
            refuse(json_quote(rest) + " is covered by " + json_quote(top != nullptr ? top->name() : std::string()));
        } else {
            // A press between frames is a frame of its own: it ends with the commit.
            w->press();
            runtime_->commit();
        }
    } else if (command == "call") {
        const auto [action, argument] = split_first(rest);
        if (action.empty() || action.find('.') == std::string::npos) return fail("call needs CLASS.METHOD: " + line);
        if (screen == nullptr || !screen->call(action, argument)) refuse("there is no action " + action + " here");
        runtime_->commit();
    } else if (command == "type" || command == "choose") {
        const auto [name, text] = split_first(rest);
        if (name.empty()) return fail(command + " needs a widget name");
        const auto wanted = command == "type" ? engine::widget_kind::input_field : engine::widget_kind::dropdown;
        engine::widget* w = screen != nullptr ? screen->find(name) : nullptr;
        if (w == nullptr || w->kind() != wanted) {
            refuse(std::string("there is no ") + (command == "type" ? "input field " : "dropdown ") + json_quote(name));
        } else if (command == "type") {
            w->set_text(text);
        } else {
            const auto& choices = w->options();
            const auto it = std::find(choices.begin(), choices.end(), text);
            if (it == choices.end()) {
                refuse(json_quote(name) + " has no option " + json_quote(text));
            } else {
                w->select(static_cast<int>(it - choices.begin()));
            }
        }
    } else if (command == "set") {
        const auto [key, value_text_] = split_first(rest);
        std::int32_t value = 0;
        if (key.empty() || !parse_int(value_text_, value)) return fail("set needs a key and a 32-bit integer: " + line);
        if (const std::string why = key_refusal(key, false); !why.empty()) return fail(why);
        store.setInt(key, value);
    } else if (command == "sets") {
        const auto [key, text] = split_first(rest);
        if (key.empty()) return fail("sets needs a key");
        if (const std::string why = key_refusal(key, true); !why.empty()) return fail(why);
        store.setString(key, text);
    } else if (command == "get") {
        std::istringstream keys(rest);
        std::string key;
        bool any = false;
        while (keys >> key) {
            out_ << key << " = " << value_text(store.find(key)) << '\n';
            any = true;
        }
        if (!any) return fail("get needs at least one key");
    } else if (command == "keys") {
        for (const auto& key : store.sorted_keys()) out_ << key << " = " << value_text(store.find(key)) << '\n';
    } else if (command == "widget") {
        if (rest.empty()) return fail("widget needs a name");
        print_widget(rest);
    } else if (command == "toast") {
        const Toast* t = Toast::Instance(runtime_->host());
        if (t == nullptr || !t->isToasting()) {
            out_ << "toast: none\n";
        } else {
            out_ << "toast: " << json_quote(t->text()) << ' ' << number_text(t->duration()) << "s\n";
        }
    } else if (command == "notifications") {
        const auto& sent = world_->notifications.sent_notifications();
        for (; notifications_seen_ < sent.size(); ++notifications_seen_) {
            const auto& [n, sent_at] = sent[notifications_seen_];
            const std::int64_t minutes = (n.fire_time - sent_at) / 60;
            out_ << "notification: " << json_quote(n.title) << ' ' << json_quote(n.text) << " +" << minutes << ' '
                 << n.small_icon << ' ' << n.large_icon << ' ' << n.channel_id << '\n';
        }
    } else if (command == "log") {
        if (!rest.empty()) return fail("log takes no argument");
        log_.take(world_->log);
        out_ << log_.print();
    } else if (command == "links") {
        const auto& links = world_->browser.links();
        for (; links_seen_ < links.size(); ++links_seen_) out_ << "link: " << links[links_seen_] << '\n';
    } else if (command == "audio") {
        for (const auto& s : world_->audio.sources()) {
            out_ << "audio: " << json_quote(s.name) << ' ' << platform::to_string(s.state) << '\n';
        }
    } else if (command == "screen") {
        out_ << "screen: " << (screen != nullptr ? screen->name() : std::string("none")) << '\n';
    } else if (command == "advert") {
        // The advertising service's side: readiness and how the shown advert ends.
        const auto [what, text] = split_first(rest);
        platform::scripted_adverts& ads = world_->adverts;
        platform::result ended;
        if (what == "ready" && text.empty()) {
            ads.make_ready("rewardedVideo");
        } else if (what == "unready" && text.empty()) {
            ads.make_unready();
        } else if ((what == "finish" || what == "skip") && text.empty()) {
            ended = what == "finish" ? ads.finish() : ads.skip();
        } else if (what == "fail" && !text.empty()) {
            ads.fail(text);
        } else {
            return fail("advert needs ready, unready, finish, skip or fail TEXT: " + line);
        }
        if (!ended) refuse(ended.error);
        // Between commands is between frames, where the service calls back.
        ads.poll(runtime_->host().now());
    } else if (command == "review") {
        platform::result answered;
        if (rest == "ok") {
            answered = world_->review.answer_ok();
        } else if (rest == "error") {
            answered = world_->review.answer_error("the store could not show the review prompt");
        } else {
            return fail("review needs ok or error: " + line);
        }
        if (!answered) refuse(answered.error);
    } else if (command == "restart") {
        if (!rest.empty()) return fail("restart takes no argument");
        stop_app();
        if (!start_app()) return false;
    } else {
        return fail("unknown command: " + line);
    }
    return true;
}

void script_driver::print_widget(const std::string& name) {
    const engine::screen* screen = runtime_->host().current();
    const engine::widget* w = screen != nullptr ? screen->find_any(name) : nullptr;
    if (w == nullptr) {
        out_ << name << ": none\n";
        return;
    }
    using engine::widget_kind;
    const widget_kind kind = w->kind();
    std::ostringstream line;
    line << name << ": " << engine::to_string(kind);
    if (kind == widget_kind::label || kind == widget_kind::button || kind == widget_kind::input_field) {
        line << " text=" << json_quote(w->text());
    }
    if (kind == widget_kind::dropdown) line << " selected=" << json_quote(w->selected_text());
    if (kind == widget_kind::image || kind == widget_kind::sprite) line << " picture=" << json_quote(w->picture());
    line << " visible=" << (w->visible() ? 1 : 0);
    if (w->removed()) line << " removed=1";
    if (kind == widget_kind::button || kind == widget_kind::input_field || kind == widget_kind::dropdown) {
        line << " interactable=" << (w->interactable() ? 1 : 0);
    }
    if (kind == widget_kind::image || kind == widget_kind::sprite || kind == widget_kind::label) {
        line << " alpha=" << number_text(w->alpha());
    }
    line << " scale=" << number_text(w->scale());
    line << " x=" << number_text(w->position().x) << " y=" << number_text(w->position().y);
    for (const auto& [parameter, value] : w->parameters()) line << " param " << parameter << '=' << (value ? 1 : 0);
    out_ << line.str() << '\n';
}

}  // namespace durnhollow
