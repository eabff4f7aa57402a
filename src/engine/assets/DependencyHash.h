#pragma once
// The hash of an asset's dependencies: the SHA-256 (64 lower-case hexadecimal digits) of the set
// of their addresses, sorted, each followed by a line end; empty for an asset without
// dependencies. Assets that depend on the same set share it, whatever the order they list it in.
#include <string>
#include <vector>

namespace engine {

std::string DependencyHash(std::vector<std::string> addresses);

}  // namespace engine
