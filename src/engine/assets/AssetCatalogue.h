#pragma once
// The asset catalogue: what content exists, by address. File format (JSON, written by the content
// packer):
//   {"version": 1,
//    "entries": [{"address": "Assets/ProjectAssets/Images/Atlas/OutGameCommon.spriteatlas",
//                 "type": "SpriteAtlas",
//                 "file": "Assets/ProjectAssets/Images/Atlas/OutGameCommon.spriteatlas",
//                 "labels": ["Atlas", "BulkDownload"],
//                 "dependencies": ["Assets/ProjectAssets/Images/Atlas/OutGameCommon.png"],
//                 "size": 412, "sha256": "<64 lower-case hexadecimal digits>",
//                 "dependencyHash": "<64 lower-case hexadecimal digits>"}]}
// "file" is the content's path under its provider's root; "size" and "sha256" are those of that
// file. A catalogue is checked whole when it is made: addresses are unique and free of control
// characters, labels never equal an address, files are relative paths that stay under the root,
// dependencies name addresses of the catalogue and form no cycle nor a chain deeper than
// kMaxDependencyDepth, and no entry has an unknown key. "dependencyHash" is the DependencyHash of
// the entry's dependencies (absent without any): made for an entry that lacks it, refused when it
// does not match.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetType.h"

namespace engine {

class AssetCatalogueError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct AssetEntry {
    std::string address;
    AssetType type = AssetType::ObjectTemplate;
    std::string file;
    std::vector<std::string> labels;
    std::vector<std::string> dependencies;
    std::uint64_t size = 0;
    std::string sha256;
    std::string dependencyHash;
};

class AssetCatalogue {
  public:
    static constexpr int kVersion = 1;
    // Longest chain of dependencies below an entry.
    static constexpr int kMaxDependencyDepth = 16;

    AssetCatalogue() = default;
    // Throws AssetCatalogueError naming the first entry that breaks a rule above.
    explicit AssetCatalogue(std::vector<AssetEntry> entries);

    // Throws AssetCatalogueError naming `sourceName` when the text is not a catalogue.
    static AssetCatalogue Parse(std::string_view json, const std::string& sourceName);
    static AssetCatalogue LoadFile(const std::string& path);
    // The file format above, entries in catalogue order.
    std::string ToJson() const;

    const std::vector<AssetEntry>& entries() const { return entries_; }
    // nullptr when no entry has that address.
    const AssetEntry* Find(std::string_view address) const;
    // The entries carrying the label, in catalogue order.
    std::vector<const AssetEntry*> WithLabel(std::string_view label) const;

  private:
    std::vector<AssetEntry> entries_;
    std::map<std::string, std::size_t, std::less<>> byAddress_;
    std::map<std::string, std::vector<std::size_t>, std::less<>> byLabel_;
};

}  // namespace engine
