#pragma once
// The content packer: turns a content folder into the asset catalogue. Every file (but hidden
// ones) belongs to the group whose folder holds it most closely (the first such group of the
// table on a tie), takes its labels (the template of an in-game catalogue row takes the row's
// label instead), and gets its type from its extension:
//   .prefab ObjectTemplate  .png Texture  .spriteatlas SpriteAtlas  .stringtable StringTable
//   .ostrel SceneTemplate   .wav .ogg .mp3 AudioClip  .asset DataAsset
// Its address is its path under the folder, or, in a group that drops folder and extension, its
// bare file name (after "<group name>/" in a group that prefixes its name). A sprite atlas depends
// on the texture its table names, a file beside it; a data asset on the addresses its file lists.
#include <string>
#include <vector>

#include "assets/KorvoFetchablesGroup.h"
#include "engine/assets/AssetCatalogue.h"

class AssetPacker {
  public:
    // The folder the in-game catalogue rows' template addresses are relative to.
    static constexpr const char* kIngameAssetRoot = "Assets/ProjectAssets/InGame/Common";

    // The groups of the content build: KorvoFetchablesGroup::All() and the scenes loaded through
    // the asset facade ("Assets/ProjectAssets/Scenes/", no labels, addresses with their paths).
    static std::vector<KorvoFetchablesGroup> ContentGroups();
    // A content folder whose files lie at `prefix` + their path under it.
    struct Source {
        std::string root;
        std::string prefix;
    };

    // Throws std::runtime_error naming the file when a file has no group or no type, an atlas's
    // texture is missing, or two files get one address. Paths under the folder are taken with the
    // prefix before them.
    static engine::AssetCatalogue Pack(const std::string& contentRoot,
                                       const std::vector<KorvoFetchablesGroup>& groups,
                                       const std::string& prefix = "");
    // The content of a remote bucket: the files of every source copied into the bucket folder at
    // their paths, the catalogue of them all beside them as "catalogue.json" and its SHA-256 as
    // "catalogue.hash". Files are written atomically, the hash file last. Throws as Pack, and when
    // two sources give one address or a file cannot be written.
    static void PackBucket(const std::vector<Source>& sources,
                           const std::vector<KorvoFetchablesGroup>& groups, const std::string& bucketFolder);
    // Pack, then writes the catalogue atomically. Throws as Pack, or when the file cannot be written.
    static void PackToFile(const std::string& contentRoot, const std::vector<KorvoFetchablesGroup>& groups,
                           const std::string& cataloguePath);
};
