/*
 * Plays a recorded game again by handing recorded lines to a fresh runtime and watching for the
 * first point where the two part. One reader is shared: run takes the front end's lines from it,
 * and the replaying services and store are built on the same reader. A mismatch found along the
 * way is noted in the reader with depart, and run turns it into the outcome on its next pass. The
 * end line leads to finish, which compares the stores.
 */
#include "app/driver/replayer.h"

#include <istream>
#include <optional>

#include "app/store_digest.h"
#include "engine/key.h"
#include "platform/real/zlib_save_codec.h"
#include "state/game_save.h"

namespace durnhollow {

// Members are initialised in the header's order, so world_ and the replaying services exist by the
// time os_ is filled from them.
replayer::replayer(platform::record_reader& in)
    : in_(in),
      http_(in),
      random_(in),
      clock_(in),
      adverts_(in),
      review_(in),
      os_{world_.log,      http_,    world_.audio, world_.notifications, world_.browser,       random_, clock_,
          world_.settings, adverts_, review_,      world_.clipboard,     world_.settings_store},
      store_(in) {}

// The game goes first, while the services and the store it was built on still exist.
replayer::~replayer() {
    runtime_.reset();
}

replayer::outcome replayer::play(std::istream& in) {
    platform::record_reader recording;
    if (const platform::result read = platform::record_reader::read(in, recording); !read) {
        return {2, "replay: " + read.error, 0};
    }
    // The replayer holds a reference to recording, which is declared earlier and so outlives it.
    replayer r(recording);
    return r.run();
}

bool replayer::start() {
    // On a restart the old game must be gone before a new one opens on the same store_.
    runtime_.reset();
    runtime_ = std::make_unique<game_runtime>(os_, store_);
    return static_cast<bool>(runtime_->open());
}

replayer::outcome replayer::differs(const std::string& what) const {
    return {1, "replay: differs at frame " + std::to_string(in_.frame()) + ": " + what, in_.frame()};
}

replayer::outcome replayer::run() {
    if (!start()) return differs("the recorded store cannot be read");
    while (true) {
        // Looked at before the next line is taken, so a departure noted during the last one is
        // reported with its own frame and reason.
        if (const auto& gone = in_.departed()) {
            return {1, "replay: differs at frame " + std::to_string(gone->frame) + ": " + gone->what, gone->frame};
        }
        const platform::record_line* next = in_.peek();
        if (next == nullptr) {
            return {1, "replay: the recording ends at frame " + std::to_string(in_.frame()) + ": " + in_.cut(),
                    in_.frame()};
        }
        // Copied because the reader moves on at once, and the game may read further lines while
        // act still works with this one.
        const platform::record_line line = *next;
        in_.skip();
        if (line.kind == "end") return finish(line);
        // The recorded game saved where this one has nothing to save: its
        // first change names the key.
        if (const platform::record_line* change = in_.peek(); line.kind == "commit" && change != nullptr &&
                                                              !change->fields.empty() &&
                                                              (change->kind == "write" || change->kind == "delete")) {
            // A commit line with no such change after it goes on to act, which does not know the
            // kind, so it is reported as a difference too.
            return differs(change->fields.front());
        }
        if (!act(line)) return differs("the recording has \"" + line.to_text() + "\" where the game asks for nothing");
    }
}

// False means an unknown or malformed line. A well-formed line that does not fit the replayed game
// calls depart and still returns true, which leaves the report to run.
bool replayer::act(const platform::record_line& line) {
    engine::host& host = runtime_->host();
    const std::string& kind = line.kind;
    const std::string name = line.fields.empty() ? std::string() : line.fields.front();
    const std::string text = line.text.value_or("");
    if (kind == "frame") {
        const auto now = line.real(0);
        if (!now) return false;
        runtime_->frame(*now);
    } else if (kind == "press") {
        // A press waits in the queue for the next frame, whereas a click further down acts at once
        // and commits.
        host.queue_press(name);
    } else if (kind == "key" || kind == "presskey") {
        const std::optional<engine::key> k = engine::key_named(name);
        if (!k) return false;
        // Queued by the window for the next frame, or pressed between frames by a script.
        if (kind == "key") {
            host.queue_key(*k);
        } else {
            host.press_key(*k);
            runtime_->commit();
        }
    } else if (kind == "scroll") {
        const auto dx = line.real(0);
        const auto dy = line.real(1);
        if (!dx || !dy) return false;
        host.queue_scroll({static_cast<float>(*dx), static_cast<float>(*dy)});
    } else if (kind == "held") {
        host.set_pointer_held(name == "1");
    } else if (kind == "type") {
        if (!host.type_text(name, text)) in_.depart("there is no field " + name + " to type into");
    } else if (kind == "choose") {
        const auto index = line.integer(1);
        // The range check comes before the cast, so an index too large for int makes the line
        // malformed instead of being cut down to another choice.
        if (!index || !std::in_range<int>(*index)) return false;
        if (!host.choose(name, static_cast<int>(*index))) in_.depart("there is no list " + name + " to choose from");
    } else if (kind == "click") {
        // Looked up by name alone: the driver checks that a button is visible, interactable and
        // uncovered before it writes the click line.
        engine::widget* w = host.current() != nullptr ? host.current()->find(name) : nullptr;
        if (w == nullptr) {
            in_.depart("there is no button " + name + " to press");
        } else {
            w->press();
        }
        runtime_->commit();
    } else if (kind == "call") {
        // The result is ignored because the driver writes the line before it knows whether the
        // action exists, and commits either way.
        if (host.current() != nullptr) host.current()->call(name, text);
        runtime_->commit();
    } else if (kind == "open") {
        runtime_->open_screen(text);
    } else if (kind == "set") {
        const auto value = line.value_at(1);
        if (!value) return false;
        if (const auto* i = std::get_if<std::int32_t>(&*value)) {
            runtime_->store().setInt(name, *i);
        } else {
            runtime_->store().setString(name, std::get<std::string>(*value));
        }
    } else if (kind == "between") {
        host.apply_pending_load();
        runtime_->commit();
    } else if (kind == "restart") {
        if (!start()) in_.depart("the recorded store cannot be read again");
    } else if (kind == "import") {
        const auto minute = line.integer(0);
        if (!minute) return false;
        const platform::zlib_save_codec codec;
        // The recorded minute stands in for the clock, and the callback just reports success,
        // since a replay has no use for the replaced game.
        const platform::result imported = game_save(codec).import_text(
            runtime_->store(), text, *minute, [](const std::string&) { return platform::result::success(); });
        if (imported && host.current() != nullptr) {
            const std::string shown = host.current()->name();
            runtime_->open_screen(shown);
        }
    } else if (kind == "advert") {
        // A callback the service made between frames.
        return adverts_.deliver(line);
    } else if (kind == "answered") {
        return review_.answer(line);
    } else {
        return false;
    }
    return true;
}

replayer::outcome replayer::finish(const platform::record_line& end) {
    const std::string recorded = end.fields.empty() ? std::string() : end.fields.front();
    const statestore& store = runtime_->store();
    if (store_digest(store) == recorded) return {0, "replay: identical", in_.frame()};
    // The first key, in key order, where the replayed store and the
    // recorded game's saved keys part.
    const auto& keys = store_.recorded_keys();
    // Both lists are in key order, so one walk finds the first difference. With a and c here
    // against a and b recorded, the pass for c finds b smaller and reports b.
    const std::vector<std::string> mine = store.sorted_keys();
    auto theirs = keys.begin();
    for (const std::string& key : mine) {
        if (theirs != keys.end() && theirs->first < key) return differs(theirs->first);
        if (theirs == keys.end() || theirs->first != key || store.find(key) != theirs->second) return differs(key);
        ++theirs;
    }
    // Recorded keys left after the walk are ones the replayed store lacks; the first of them is
    // the answer.
    if (theirs != keys.end()) return differs(theirs->first);
    // Reached when keys and values agree and yet the digests do not.
    return differs("the store's digest");
}

}  // namespace durnhollow
