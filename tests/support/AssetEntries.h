#pragma once
// Catalogue entries for assets a test writes: the file is the address, size and SHA-256 those of
// the bytes.
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetCatalogue.h"
#include "engine/crypto/Digest.h"

namespace testsupport {

inline engine::AssetEntry AssetEntryOf(const std::string& address, engine::AssetType type,
                                       const std::string& bytes, std::vector<std::string> labels = {},
                                       std::vector<std::string> dependencies = {}) {
    engine::AssetEntry entry;
    entry.address = address;
    entry.type = type;
    entry.file = address;
    entry.labels = std::move(labels);
    entry.dependencies = std::move(dependencies);
    entry.size = bytes.size();
    entry.sha256 = engine::crypto::Sha256HexLower(bytes);
    return entry;
}

}  // namespace testsupport
