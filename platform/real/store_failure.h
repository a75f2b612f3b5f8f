#pragma once
#include <filesystem>
#include <string>

namespace platform {

// Why a saved game could not be opened, told apart so that the player hears
// the right thing: a full disk or a failing disk is no reason to delete a
// good saved game, a damaged one is.
class store_failure {
public:
    enum class kind { disk_full, disk_error, not_a_store, damaged, other };

    // From an SQLite result code (extended or not) and the errno behind it.
    static kind of_sqlite(int code, int system_errno);
    static kind of_errno(int system_errno);

    // The whole message. doing is what failed ("open", "create", "read"...),
    // detail the underlying error text.
    static std::string message(kind what, const std::filesystem::path& file, const std::string& doing,
                               const std::string& detail);
    // SQLite's report on one line, whatever it holds ("*** in database main
    // ***\n..."): a message is one line of the log.
    static std::string one_line(std::string text);
};

}  // namespace platform
