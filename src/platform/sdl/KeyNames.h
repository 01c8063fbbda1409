#pragma once

#include <optional>
#include <string>

namespace dv {

// The window's own name of the key a script names, in any case and with the aliases that
// key bindings accept ("space", "Enter"); nothing when no key has that name.
std::optional<std::string> WindowKeyName(const std::string& name);

}  // namespace dv
