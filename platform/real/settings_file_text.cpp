#include "platform/real/settings_file_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

const char* kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "no regular file";
}

}  // namespace

result read_settings_text(const std::filesystem::path& file, const std::string& shown, std::string& text,
                          bool& missing) {
    text.clear();
    missing = false;
    // Non-blocking, so that opening a pipe returns at once; the type is then
    // checked on what was opened, not on a name that may change meanwhile.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            missing = true;
            return result::success();
        }
        return result::failure("cannot read " + shown + ": " + std::strerror(errno));
    }
    struct closer {
        int fd;
        ~closer() { ::close(fd); }
    } const close_it{fd};

    struct stat info {};
    if (::fstat(fd, &info) != 0) return result::failure("cannot read " + shown + ": " + std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return result::failure(shown + " is not a file but " + kind_of(info.st_mode));
    const std::string too_big = shown + " is larger than 1 MiB; a settings file holds a few lines";
    if (static_cast<std::size_t>(info.st_size) > settings_file_cap) return result::failure(too_big);

    // Read to one past the cap: the file may have grown since fstat.
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return result::failure("cannot read " + shown + ": " + std::strerror(errno));
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.size() > settings_file_cap) {
            text.clear();
            return result::failure(too_big);
        }
    }
    return result::success();
}

}  // namespace platform
