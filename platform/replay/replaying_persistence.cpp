/*
 * Plays a store back from a recording: loads hand out the recorded entries and rows, and a commit
 * compares the game's changes with the recorded ones. Everything is read from one shared reader in
 * order, each block running from an opening "load" or "commit" line to a closing outcome line. A
 * mismatch is noted on the reader and does not stop the game. The key map follows the recorded
 * side, not the game's own changes.
 */
#include "platform/replay/replaying_persistence.h"

#include <algorithm>

#include "platform/replay/change_lines.h"

namespace platform {

namespace {

bool is_outcome(const record_line& line) {
    return line.kind == "saved" || line.kind == "unsaved";
}

// What a change names for a player reading where a replay went astray.
std::string named(const record_line& change) {
    if ((change.kind == "write" || change.kind == "delete" || change.kind == "own") && !change.fields.empty())
        return change.fields.front();
    if (change.kind == "clear") return "(every key deleted)";
    return "(the journal)";
}

}  // namespace

// Ends a load or a commit with whichever of the two closing lines comes next, so a recorded
// failure returns with its text. When neither is next, the call still counts as a success and the
// game goes on.
result replaying_persistence::outcome(const char* ok, const char* failed) {
    const record_line* next = in_.peek();
    if (next != nullptr && next->kind == ok) {
        in_.skip();
        return result::success();
    }
    if (next != nullptr && next->kind == failed) {
        in_.skip();
        return result::failure(next->text.value_or(""));
    }
    in_.take(ok);  // notes where the replay left the recording
    return result::success();
}

result replaying_persistence::read_entries(std::string_view what, std::vector<stored_entry>& out) {
    out.clear();
    const record_line* start = in_.take("load");
    if (start == nullptr) return result::success();
    if (start->fields.size() != 1 || start->fields.front() != what) {
        in_.depart("the game reads its " + std::string(what) + " where the recording has \"" + start->to_text() + "\"");
        return result::success();
    }
    for (const record_line* next = in_.peek(); next != nullptr && next->kind == "entry"; next = in_.peek()) {
        in_.skip();
        const auto value = next->value_at(1);
        // A bad entry is dropped but the loop goes on, so that the closing line is still reached.
        if (next->fields.empty() || !value) {
            in_.depart("an entry line that cannot be read: \"" + next->to_text() + "\"");
            continue;
        }
        out.push_back({next->fields.front(), *value});
    }
    return outcome("loaded", "failed");
}

result replaying_persistence::load(std::vector<stored_entry>& out) {
    const result r = read_entries("keys", out);
    // A failed load leaves the map as it was. A departure counts as success, so the map then takes
    // whatever was read, perhaps nothing.
    if (r) {
        keys_.clear();
        for (const stored_entry& e : out) keys_[e.key] = e.value;
    }
    return r;
}

result replaying_persistence::load_own(std::vector<stored_entry>& out) {
    return read_entries("own", out);
}

result replaying_persistence::load_journal(std::vector<journal_row>& out) {
    out.clear();
    const record_line* start = in_.take("load");
    if (start == nullptr) return result::success();
    if (start->fields.size() != 1 || start->fields.front() != "journal") {
        in_.depart("the game reads its journal where the recording has \"" + start->to_text() + "\"");
        return result::success();
    }
    for (const record_line* next = in_.peek(); next != nullptr && next->kind == "row"; next = in_.peek()) {
        in_.skip();
        const auto minute = next->integer(0);
        // The minute must fit 32 bits and the kind must be there; missing details become an empty
        // text.
        if (next->fields.size() != 2 || !minute || !std::in_range<std::int32_t>(*minute)) {
            in_.depart("a journal line that cannot be read: \"" + next->to_text() + "\"");
            continue;
        }
        out.push_back({static_cast<std::int32_t>(*minute), next->fields[1], next->text.value_or("")});
    }
    return outcome("loaded", "failed");
}

// Works line by line, so order matters: a write after a "clear" survives, one before it does not.
// Other kinds of change leave the map alone.
void replaying_persistence::keep(const record_line& change) {
    if (change.kind == "clear") keys_.clear();
    if (change.kind == "delete" && !change.fields.empty()) keys_.erase(change.fields.front());
    if (change.kind == "write" && !change.fields.empty()) {
        if (const auto value = change.value_at(1)) keys_[change.fields.front()] = *value;
    }
}

result replaying_persistence::commit(const change_set& changes) {
    const std::vector<record_line> mine = change_lines(changes);
    // With no recorded commit to compare with, nothing is kept and the commit counts as done.
    if (const record_line* next = in_.peek(); next == nullptr || next->kind != "commit") {
        // The recorded game changed nothing here: the first change is where they part.
        if (!mine.empty()) in_.depart(named(mine.front()));
        in_.take("commit");
        return result::success();
    }
    in_.skip();
    std::vector<record_line> recorded;
    // Gathers lines of any kind up to "saved" or "unsaved", which stays in the reader for
    // outcome().
    for (const record_line* next = in_.peek(); next != nullptr && !is_outcome(*next); next = in_.peek()) {
        recorded.push_back(*next);
        in_.skip();
    }
    const std::size_t shared = std::min(mine.size(), recorded.size());
    // The extra pass at i == shared catches lists that agree as far as the shorter one goes: with
    // 3 changes against 2 recorded, i == 2 names the third.
    for (std::size_t i = 0; i <= shared; ++i) {
        if (i == shared) {
            if (mine.size() != recorded.size()) in_.depart(named(i < mine.size() ? mine[i] : recorded[i]));
            break;
        }
        if (mine[i].to_text() == recorded[i].to_text()) continue;
        // The change that one side has and the other lacks, or whose value differs.
        const std::string a = named(mine[i]);
        const std::string b = named(recorded[i]);
        // Where both sides list their keys in ascending order, the smaller name is the one the
        // other side lacks: "b" here against a recorded "a" names "a".
        in_.depart(std::min(a, b));
        break;
    }
    const result r = outcome("saved", "unsaved");
    // The recorded changes are kept even where the game's differ, but not after a recorded
    // failure, which saved nothing.
    if (r) {
        for (const record_line& change : recorded) keep(change);
    }
    return r;
}

}  // namespace platform
