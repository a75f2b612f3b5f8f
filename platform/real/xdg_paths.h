#pragma once
#include <filesystem>

namespace platform {

// The game's folders after the XDG base directory rules: each ends in
// "durnhollow". A relative or empty XDG variable is ignored, as the rules say.
std::filesystem::path xdg_data_dir();    // $XDG_DATA_HOME or ~/.local/share
std::filesystem::path xdg_state_dir();   // $XDG_STATE_HOME or ~/.local/state
std::filesystem::path xdg_config_dir();  // $XDG_CONFIG_HOME or ~/.config

}  // namespace platform
