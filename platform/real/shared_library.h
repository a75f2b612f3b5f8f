#pragma once
#include <string>
#include <type_traits>

namespace platform {

// A system library opened at run time, by its soname, rather than linked:
// the libraries a session may never use (the mixer and its codecs, the
// desktop's notification stack) then cost nothing at every start. Opened
// once, for good: libraries that register types or threads cannot be
// unloaded safely. Functions are bound into pointers of their own type;
// the first that cannot be found, or the open itself, is kept as the
// error, ready for the log line that says why the game goes without.
class shared_library {
public:
    explicit shared_library(std::string soname);
    shared_library(const shared_library&) = delete;
    shared_library& operator=(const shared_library&) = delete;

    // Binds fn to the function named name; a miss is recorded in error().
    // After a failure nothing more is bound.
    template <class Function>
    void bind(Function& fn, const char* name) {
        static_assert(std::is_pointer_v<Function>);
        fn = reinterpret_cast<Function>(symbol(name));
    }

    // Empty while the library and every function bound so far are there.
    const std::string& error() const { return error_; }
    bool usable() const { return error_.empty(); }
    const std::string& soname() const { return soname_; }

private:
    void* symbol(const char* name);

    std::string soname_;
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace platform
