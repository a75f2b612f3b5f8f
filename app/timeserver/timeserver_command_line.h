#pragma once
#include <string>
#include <vector>

#include "app/timeserver/timeserver_options.h"

namespace timeserver {

// The parsed command line: run with options, show help or version, or a
// message saying what is wrong (the program then exits with status 2).
struct timeserver_command_line {
    enum class action { run, help, version, error };

    action what = action::run;
    timeserver_options options;
    std::string error;

    // args excludes the program name. Accepts "--name value" and "--name=value".
    static timeserver_command_line parse(const std::vector<std::string>& args);
    static std::string usage();
};

}  // namespace timeserver
