#pragma once
// The developer scenes the built korvo registers, read from the executable itself: its refusal of
// an unknown --dev-scene lists the known ones.
#include <string>
#include <vector>

namespace apptest {

// In registration order; empty when korvo gave no such list.
std::vector<std::string> RegisteredDevScenes();

}  // namespace apptest
