#pragma once
#include <map>
#include <string>

#include "platform/persistence.h"
#include "state/statestore.h"

namespace durnhollow {

// The SHA-256 (hex) of every key of a store with its kind and value, in key
// order: two stores agree key for key and value for value when their digests do.
std::string store_digest(const statestore& store);
std::string store_digest(const std::map<std::string, platform::stored_value>& keys);

}  // namespace durnhollow
