#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/result.h"
#include "platform/settings.h"

namespace platform {

// Reads the settings file, then applies the command-line overrides on top of
// out (which starts as the caller's defaults). args are the arguments after
// the program name. The settings file is xdg_config_dir()/settings.ini, or the
// one named by --settings FILE; only a named file must exist. Arguments that
// are not settings options are appended to leftover in their order, for the
// caller's own flags. Every value is checked here, so that a bad one is heard
// of at start: no control characters anywhere, the time endpoint and the
// links read with curl's own URL parser. On failure out may be partly filled;
// the error names the file and line or the option at fault. out.file is the
// settings file, read or not, where the game saves what it changes.
result load_settings(const std::vector<std::string>& args, settings& out, std::vector<std::string>& leftover);

// Help lines for the options above, one option a line, ending in a newline.
std::string settings_help();

// The folder of the saved game: data_dir, or the XDG data folder when empty.
std::filesystem::path data_dir_of(const settings& values);

}  // namespace platform
