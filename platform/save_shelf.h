#pragma once
#include <string>

#include "platform/result.h"
#include "platform/save_codec.h"

namespace platform {

// Where the lines a player carries are made and kept: the codec that turns a
// game into one line and back, the file an export is written to, and the
// copy of a game an import is about to replace.
class save_shelf {
public:
    virtual ~save_shelf() = default;
    virtual const save_codec& codec() const = 0;
    // Writes an exported line to a file of its own; `where` names the file
    // for the player.
    virtual result keep_export(const std::string& line, std::string& where) = 0;
    // Keeps the game an import replaces; its failure stops the import.
    virtual result keep_replaced(const std::string& game, std::string& where) = 0;
};

}  // namespace platform
