/*
 * Saves settings by editing the player's own file rather than writing a fresh one. Each save_
 * method hands save() a function that changes text; save() reads the current file, applies that
 * function and passes the outcome to replace_file, which swaps it in by rename. The edit itself is
 * with_lines, fed with key and value pairs by the *_lines helpers, so comments, unknown keys and
 * the order of lines survive. The static with_ methods do the same edit on text alone, without
 * touching the disk.
 */
#include "platform/real/settings_file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/real/quoted_text.h"
#include "platform/real/settings_file_text.h"

namespace platform {

namespace {

constexpr std::string_view utf8_mark = "\xEF\xBB\xBF";

// The key is only a view, so the characters behind it must outlive the line; the value is owned
// because it is often built on the spot.
struct setting_line {
    std::string_view key;
    std::string value;
};

std::vector<setting_line> volume_lines(const volume_settings& v) {
    const auto on_off = [](bool on) { return std::string(on ? "on" : "off"); };
    return {{"music_volume", std::to_string(v.music_volume)},
            {"sound_volume", std::to_string(v.sound_volume)},
            {"music_muted", on_off(v.music_muted)},
            {"sound_muted", on_off(v.sound_muted)}};
}

std::vector<setting_line> window_lines(const window_settings& w) {
    // Matched to window_setting_keys by position: the order must be the same, and there can be no
    // more keys than these three values.
    const std::string values[] = {w.size, w.position, w.fullscreen};
    std::vector<setting_line> lines;
    for (std::size_t i = 0; i < window_setting_keys.size(); ++i)
        if (!values[i].empty()) lines.push_back({window_setting_keys[i], values[i]});
    return lines;
}

// An empty choice produces no line, so with_lines leaves whatever the file already says for that
// key; it is not a way to remove one.
std::vector<setting_line> notification_lines(const notification_settings& n) {
    std::vector<setting_line> lines;
    for (std::size_t i = 0; i < notification_switch_keys.size(); ++i)
        if (!n.switches[i].empty()) lines.push_back({notification_switch_keys[i], n.switches[i]});
    if (!n.quiet_from.empty()) lines.push_back({quiet_from_key, n.quiet_from});
    if (!n.quiet_to.empty()) lines.push_back({quiet_to_key, n.quiet_to});
    return lines;
}

// The '\r' counts because lines are split at '\n' alone, so those of a CRLF file still carry it.
bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The key of a "key = value" line, read as the loader reads it; empty for
// blank lines, comments and anything else.
std::string_view key_of(std::string_view line) {
    // Left on, the mark would become part of the first line's key, which would then match nothing
    // and be added a second time at the end.
    if (line.starts_with(utf8_mark)) line.remove_prefix(utf8_mark.size());
    const std::string_view text = trimmed(line);
    if (text.empty() || text.front() == '#') return {};
    const std::size_t equals = text.find('=');
    // The first '=' ends the key, so "a = b = c" has the key "a" and any later '=' belongs to the
    // value.
    return equals == std::string_view::npos ? std::string_view() : trimmed(text.substr(0, equals));
}

std::string system_error_text(int error) {
    return std::strerror(error);
}

// Writes text to a new file beside target, then renames it over target.
result replace_file(const std::filesystem::path& target, const std::string& text,
                    std::optional<std::filesystem::perms> mode) {
    // In the target's own folder, so that the rename stays within one file system and swaps the
    // file in one step. For settings.txt and process 412 the name is ".settings.txt.412.new".
    const std::filesystem::path temporary =
        target.parent_path() / ("." + target.filename().string() + "." + std::to_string(getpid()) + ".new");
    // Takes the error as a value because unlink, like the close before it in most callers, may
    // overwrite errno.
    const auto failed = [&](const std::string& what, int error) {
        unlink(temporary.c_str());
        return result::failure("cannot " + what + " " + temporary.string() + ": " + system_error_text(error));
    };
    unlink(temporary.c_str());  // left by an earlier run of this process id that crashed
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return result::failure("cannot create " + temporary.string() + ": " + system_error_text(errno));
    // The mode given to open is cut down by the umask; fchmod sets the exact one. Without a mode
    // the new file keeps what the umask left of 0666.
    if (mode && fchmod(fd, static_cast<mode_t>(*mode)) != 0) {
        const int error = errno;
        close(fd);
        return failed("set the permissions of", error);
    }
    // A write may take only part of the text, so done moves on by what was taken and the loop
    // offers the rest; an interrupted write is simply tried again.
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0) {
            const int error = errno;
            close(fd);
            return failed("write", error);
        }
        done += static_cast<std::size_t>(wrote);
    }
    // On disk before the rename, or a crash could leave an empty file in its place.
    if (fsync(fd) != 0) {
        const int error = errno;
        close(fd);
        return failed("write", error);
    }
    // Close can still report a failed write, so the target is not replaced until it succeeds.
    if (close(fd) != 0) return failed("write", errno);
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        return result::failure("cannot replace " + target.string() + ": " + system_error_text(error));
    }
    // The rename itself reaches the disk with the folder; a failure here
    // loses nothing that the next save would not write again.
    if (const int folder = open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return result::success();
}

// The text with each line of a key in lines given its value (the player's
// spacing and line ends kept), and the keys it lacks added at its end.
std::string with_lines(const std::string& text, const std::vector<setting_line>& lines) {
    // Marks the keys found in the text; those still false after the loop are appended.
    std::vector<bool> written(lines.size(), false);
    std::string out;
    out.reserve(text.size() + 80);
    bool crlf = false;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::size_t stop = end == std::string::npos ? text.size() : end;
        const std::string_view line(text.data() + start, stop - start);
        // The first line decides the line end for added keys; lines already there keep their own.
        if (start == 0) crlf = line.ends_with('\r');
        const std::string_view key = key_of(line);
        std::size_t which = lines.size();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (!key.empty() && lines[i].key == key) which = i;
        if (which == lines.size()) {
            out += line;
        } else {
            // The player's spacing up to the value, and the line's own end.
            std::size_t value_at = line.find('=') + 1;
            while (value_at < line.size() && (line[value_at] == ' ' || line[value_at] == '\t')) ++value_at;
            // With music_volume set to 40, "music_volume = 70\r" is copied up to and including the
            // space after '=', then gets "40" and its '\r' back. Everything else after the old
            // value's start is dropped, a remark on the same line included.
            out += line.substr(0, value_at);
            out += lines[which].value;
            if (line.ends_with('\r')) out += '\r';
            written[which] = true;  // every copy: the loader keeps the last
        }
        // A last line without a line end is left without one, unless keys are added after it.
        if (end == std::string::npos) break;
        out += '\n';
        start = end + 1;
    }
    const std::string_view newline = crlf ? "\r\n" : "\n";
    // Adding b to the text "a = 1" needs a line end first, or the two would join; an empty text or
    // one ending in '\n' does not.
    bool ended = out.empty() || out.back() == '\n';
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (written[i]) continue;
        if (!ended) out += newline;
        out += std::string(lines[i].key) + " = " + lines[i].value;
        out += newline;
        ended = true;
    }
    return out;
}

}  // namespace

settings_file_store::settings_file_store(std::filesystem::path file, const volume_settings& volume,
                                         const notification_settings& choices, int interface_scale)
    : file_(std::move(file)), volume_(volume), choices_(choices), scale_(interface_scale) {}

std::string settings_file_store::with_volume(const std::string& text, const volume_settings& volume) {
    return with_lines(text, volume_lines(volume));
}

std::string settings_file_store::with_window(const std::string& text, const window_settings& window) {
    return with_lines(text, window_lines(window));
}

result settings_file_store::save_volume(const volume_settings& volume) {
    // Remembered before the file is written, so the new value stands in memory even when the save
    // fails.
    volume_ = volume;
    return save([&volume](const std::string& text) { return with_volume(text, volume); });
}

std::string settings_file_store::with_notification_choices(const std::string& text,
                                                           const notification_settings& choices) {
    return with_lines(text, notification_lines(choices));
}

result settings_file_store::save_notification_choices(const notification_settings& choices) {
    choices_ = choices;
    return save([&choices](const std::string& text) { return with_notification_choices(text, choices); });
}

std::string settings_file_store::with_interface_scale(const std::string& text, int percent) {
    return with_lines(text, {{interface_scale_key, interface_scale_text(percent)}});
}

// An empty value means default without a warning, while one that cannot be read also gives the
// default but adds a warning listing the known scales.
int settings_file_store::interface_scale_from(std::string_view written, std::vector<std::string>& warnings) {
    int percent = default_interface_scale;
    if (written.empty() || read_interface_scale(written, percent)) return percent;
    std::string known;
    for (const int s : interface_scales) known += (known.empty() ? "" : ", ") + std::to_string(s);
    warnings.push_back("The interface scale " + quoted_text(written) + " in the settings file is not one of " + known +
                       ": the game is drawn at " + std::to_string(default_interface_scale) + "%");
    return default_interface_scale;
}

result settings_file_store::save_interface_scale(int percent) {
    scale_ = percent;
    return save([percent](const std::string& text) { return with_interface_scale(text, percent); });
}

result settings_file_store::save_window(const window_settings& window) {
    return save([&window](const std::string& text) { return with_window(text, window); });
}

// The text is read anew at each save, so edits made to the file since the last one are kept. Any
// failure returns before replace_file and leaves the target as it was.
result settings_file_store::save(const std::function<std::string(const std::string&)>& changed) const {
    const std::string shown = "the settings file " + file_.string();
    std::error_code error;
    // A link to a settings file kept elsewhere stays a link.
    std::filesystem::path target = file_;
    if (std::filesystem::is_symlink(file_, error)) {
        // The rename would otherwise replace the link itself with a plain file. A link whose
        // target does not exist fails here, and nothing is saved.
        target = std::filesystem::canonical(file_, error);
        if (error) return result::failure("cannot follow " + shown + ": " + error.message());
    }
    std::string text;
    bool missing = false;
    // A file that exists but cannot be read ends the save, since writing from an empty text would
    // lose the player's other settings. A missing file goes on and is created.
    if (result read = read_settings_text(target, shown, text, missing); !read) return read;
    std::optional<std::filesystem::perms> mode;
    if (missing) {
        if (!target.parent_path().empty()) {
            std::filesystem::create_directories(target.parent_path(), error);
            if (error)
                return result::failure("cannot make the folder " + target.parent_path().string() + " for " + shown +
                                       ": " + error.message());
        }
    } else {
        const std::filesystem::file_status status = std::filesystem::status(target, error);
        // If the permissions cannot be read, mode stays empty and the new file gets the default
        // ones.
        if (!error) mode = status.permissions() & std::filesystem::perms::mask;  // the player's own, kept
    }
    return replace_file(target, changed(text), mode);
}

}  // namespace platform
