/*
 * Turns a content folder into catalogue entries in two passes over a map keyed by path. The first
 * pass types, groups, addresses and hashes each file it finds; the second fills in dependencies,
 * which needs the finished map because an atlas refers to its texture by the address the first
 * pass gave it. Entries are then sorted by address, so the result does not hang on the order the
 * file system lists files in. PackToFile and PackBucket both build on Pack and write only what it
 * has accepted.
 */
#include "AssetPacker.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/assets/AssetLoadError.h"
#include "engine/assets/DataAssetReaders.h"
#include "engine/assets/SpriteAtlasTable.h"
#include "engine/crypto/Digest.h"
#include "engine/platform/FileUtil.h"
#include "masterdata/definitions/IngameManagerDefsLoadedObjectsCatalogue.gen.h"

namespace {

namespace fs = std::filesystem;

// Extensions are matched exactly, case included: "Home.PNG" has no type. The array size must equal
// the number of rows, because a spare row would hold an empty extension and match files without
// one.
constexpr std::array<std::pair<std::string_view, engine::AssetType>, 9> kTypes = {{
    {".prefab", engine::AssetType::ObjectTemplate},
    {".png", engine::AssetType::Texture},
    {".spriteatlas", engine::AssetType::SpriteAtlas},
    {".stringtable", engine::AssetType::StringTable},
    {".ostrel", engine::AssetType::SceneTemplate},
    {".wav", engine::AssetType::AudioClip},
    {".ogg", engine::AssetType::AudioClip},
    {".mp3", engine::AssetType::AudioClip},
    {".asset", engine::AssetType::DataAsset},
}};

// Only the part from the last dot counts, so "Hero.big.png" is a ".png". A name without extension
// finds no row, and Pack refuses the file.
std::optional<engine::AssetType> TypeOf(const std::string& path) {
    const std::string extension = fs::path(path).extension().string();
    for (const auto& [text, type] : kTypes)
        if (text == extension) return type;
    return std::nullopt;
}

// The closing slash makes a prefix test stop at a folder boundary: "Assets/UI" becomes
// "Assets/UI/" and no longer matches "Assets/UIExtra/a.png".
std::string AsFolder(std::string directory) {
    if (!directory.empty() && directory.back() != '/') directory.push_back('/');
    return directory;
}

// The group whose folder holds the file most closely; the first on a tie.
const KorvoFetchablesGroup* GroupOf(const std::string& path,
                                    const std::vector<KorvoFetchablesGroup>& groups) {
    const KorvoFetchablesGroup* best = nullptr;
    std::size_t bestLength = 0;
    for (const KorvoFetchablesGroup& group : groups) {
        for (const std::string& directory : group.Directories) {
            const std::string folder = AsFolder(directory);
            // Only a strictly longer folder replaces the best one, which is what leaves a tie to
            // the earlier group. For "Sounds/BGM/Home.wav", "Sounds/" scores 7 and "Sounds/BGM/"
            // 11, so the latter wins in either order. The size test skips empty directories and a
            // bare "/".
            if (folder.size() > 1 && path.rfind(folder, 0) == 0 && folder.size() > bestLength) {
                best = &group;
                bestLength = folder.size();
            }
        }
    }
    // Null when no folder holds the path. Otherwise it points into the caller's vector, which must
    // outlive its use.
    return best;
}

// The path below the group's folder that holds it.
std::string BelowGroupFolder(const std::string& path, const KorvoFetchablesGroup& group) {
    std::size_t longest = 0;
    for (const std::string& directory : group.Directories) {
        const std::string folder = AsFolder(directory);
        if (path.rfind(folder, 0) == 0) longest = std::max(longest, folder.size());
    }
    // With no matching folder the length stays 0 and the whole path comes back.
    return path.substr(longest);
}

// A group that drops the directory path drops its own folder: files in subfolders keep them
// ("Sounds/OutGameBGM/BGM/Home.wav" is "OutGameBGM/BGM/Home").
std::string AddressOf(const std::string& path, const KorvoFetchablesGroup& group) {
    fs::path file(path);
    std::string address = group.ExcludeDirectoryPathFromAddress ? BelowGroupFolder(path, group) : path;
    // The extension is cut by length from the end, which works because the full path and the
    // shortened one both end with it. With folder "Assets/Snd", group name "Snd" and all three
    // options on, "Assets/Snd/SE/Beep.wav" goes through "SE/Beep.wav" and "SE/Beep" to
    // "Snd/SE/Beep".
    if (group.ExcludeExtensionForAddress) address.resize(address.size() - file.extension().string().size());
    if (group.PrefixGroupNameWithAddress) address = group.GroupName + "/" + address;
    return address;
}

// The labels of the in-game catalogue rows by template path. A row's label is its template's,
// whatever its folder's group gives (the first tutorial's skill objects lie among the common
// objects); a row without label leaves the group's.
const std::map<std::string, std::string_view, std::less<>>& CatalogueRowLabels() {
    // Built once, on the first call. The keys are strings of their own, but the labels are views
    // of the generated table's text. When two labelled rows share a path, emplace keeps the first.
    static const std::map<std::string, std::string_view, std::less<>> labels = [] {
        std::map<std::string, std::string_view, std::less<>> byPath;
        for (const auto& row : IngameManagerDefs::kLoadedObjectsCatalogue)
            if (!row.label.empty())
                byPath.emplace(std::string(AssetPacker::kIngameAssetRoot) + "/" + std::string(row.address),
                               row.label);
        return byPath;
    }();
    return labels;
}

// The bytes stay with the entry so that the second pass can parse tables without reading the files
// again; Pack therefore holds the whole content in memory until it returns.
struct PackedFile {
    engine::AssetEntry entry;
    std::string bytes;
};

}  // namespace

std::vector<KorvoFetchablesGroup> AssetPacker::ContentGroups() {
    std::vector<KorvoFetchablesGroup> groups = KorvoFetchablesGroup::All();
    // Appended last, so a group from All() with the same folder would win the tie.
    groups.emplace_back("Scenes", std::vector<std::string>{"Assets/ProjectAssets/Scenes/"},
                        std::vector<std::string>{}, false, false, false);
    return groups;
}

engine::AssetCatalogue AssetPacker::Pack(const std::string& contentRoot,
                                         const std::vector<KorvoFetchablesGroup>& groups,
                                         const std::string& prefix) {
    const fs::path root(contentRoot);
    std::error_code error;
    if (!fs::is_directory(root, error))
        throw std::runtime_error("The content folder '" + contentRoot + "' is missing");
    std::map<std::string, PackedFile> files;  // by path under the root
    for (fs::recursive_directory_iterator it(root, error), end; it != end; it.increment(error)) {
        if (error)
            throw std::runtime_error("The content folder '" + contentRoot +
                                     "' cannot be read: " + error.message());
        if (it->path().filename().string().starts_with(".")) {
            // Skipping the entry alone would still walk into the folder, and a file such as
            // ".cache/a.png" has no dot of its own to stop it.
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file()) continue;
        // The generic form has forward slashes on every platform, as the group folders do. The
        // prefix is joined without a separator, so it must bring its own slash: "Extra" and
        // "a.png" would give "Extraa.png".
        const std::string path = prefix + fs::relative(it->path(), root).generic_string();
        const std::optional<engine::AssetType> type = TypeOf(path);
        if (!type)
            throw std::runtime_error("The content file '" + path + "' has an extension no asset type uses");
        const KorvoFetchablesGroup* group = GroupOf(path, groups);
        if (!group)
            throw std::runtime_error("The content file '" + path +
                                     "' lies in no group's folder; add the folder to a KorvoFetchablesGroup");
        std::string readError;
        std::optional<std::string> bytes = engine::FileUtil::ReadAllBytes(it->path().string(), &readError);
        if (!bytes) throw std::runtime_error("The content file '" + path + "' cannot be read: " + readError);
        PackedFile packed;
        packed.entry.address = AddressOf(path, *group);
        packed.entry.type = *type;
        packed.entry.file = path;
        if (const auto row = CatalogueRowLabels().find(path); row != CatalogueRowLabels().end()) {
            packed.entry.labels = {std::string(row->second)};
        } else {
            for (const std::string& label : group->Labels)
                if (!label.empty()) packed.entry.labels.push_back(label);
        }
        packed.entry.size = bytes->size();
        // Size and hash must be taken before the bytes are moved away on the next line.
        packed.entry.sha256 = engine::crypto::Sha256HexLower(*bytes);
        packed.bytes = std::move(*bytes);
        files.emplace(path, std::move(packed));
    }
    // This pass starts only when every file is in the map, as an atlas may be found before its
    // texture. It runs in path order, so the first failure reported is the same on each run.
    for (auto& [path, packed] : files) {
        if (packed.entry.type == engine::AssetType::DataAsset) {
            try {
                packed.entry.dependencies = engine::DataAssetReaders::ListedDependencies(packed.bytes, path);
            } catch (const engine::AssetLoadError& failure) {
                throw std::runtime_error(failure.what());
            }
        }
        if (packed.entry.type != engine::AssetType::SpriteAtlas) continue;
        std::string texture;
        try {
            texture = engine::ParseSpriteAtlasTable(packed.bytes, path).texture;
        } catch (const std::exception& failure) {
            throw std::runtime_error("The content file '" + path + "': " + failure.what());
        }
        // The table gives a bare file name: "UI/Hero.spriteatlas" naming "Hero.png" looks up
        // "UI/Hero.png". An atlas at the top has no parent, and joining would give "/Hero.png",
        // which is no key.
        const std::string parent = fs::path(path).parent_path().generic_string();
        const std::string texturePath = parent.empty() ? texture : parent + "/" + texture;
        auto found = files.find(texturePath);
        // A name with a slash is refused even if that file exists, since the texture must lie in
        // the atlas's own folder.
        if (texture.find('/') != std::string::npos || found == files.end() ||
            found->second.entry.type != engine::AssetType::Texture)
            throw std::runtime_error("The sprite atlas '" + path + "' names the texture '" + texture +
                                     "', which is no PNG file beside it");
        // Dependencies are addresses, not paths. The entries are moved out of the map only after
        // this loop, so the texture's address is still there to copy.
        packed.entry.dependencies.push_back(found->second.entry.address);
    }
    std::vector<engine::AssetEntry> entries;
    entries.reserve(files.size());
    for (auto& [path, packed] : files)
        entries.push_back(std::move(packed.entry));
    std::sort(entries.begin(), entries.end(),
              [](const engine::AssetEntry& a, const engine::AssetEntry& b) { return a.address < b.address; });
    try {
        // Shortened addresses can collide here: "Home.wav" and "Home.ogg" in one folder both
        // become "Home" in a group that drops extensions.
        return engine::AssetCatalogue(std::move(entries));
    } catch (const engine::AssetCatalogueError& failure) {
        throw std::runtime_error(std::string("The content of '") + contentRoot +
                                 "' makes no catalogue: " + failure.what());
    }
}

void AssetPacker::PackToFile(const std::string& contentRoot, const std::vector<KorvoFetchablesGroup>& groups,
                             const std::string& cataloguePath) {
    // Packing finishes before anything is written, so content that is refused leaves an existing
    // catalogue file as it was.
    const engine::AssetCatalogue catalogue = Pack(contentRoot, groups);
    std::string error;
    if (!engine::FileUtil::WriteFileAtomically(cataloguePath, catalogue.ToJson(), &error))
        throw std::runtime_error("The catalogue '" + cataloguePath + "' cannot be written: " + error);
}

namespace {

void WriteOrThrow(const std::string& path, std::string_view bytes) {
    std::string error;
    if (!engine::FileUtil::WriteFileAtomically(path, bytes, &error))
        throw std::runtime_error("The bucket file '" + path + "' cannot be written: " + error);
}

}  // namespace

void AssetPacker::PackBucket(const std::vector<Source>& sources,
                             const std::vector<KorvoFetchablesGroup>& groups,
                             const std::string& bucketFolder) {
    std::vector<engine::AssetEntry> entries;
    for (const Source& source : sources) {
        // Each source is packed by itself, so an atlas finds its texture only within its own
        // source.
        const engine::AssetCatalogue catalogue = Pack(source.root, groups, source.prefix);
        for (const engine::AssetEntry& entry : catalogue.entries()) {
            // The entry's file carries the prefix, which the disk path lacks: with prefix
            // "Extra/", "Extra/a.png" is read from "a.png" under the root.
            const std::string from = source.root + "/" + entry.file.substr(source.prefix.size());
            const std::string to = bucketFolder + "/" + entry.file;
            std::string error;
            const std::optional<std::string> bytes = engine::FileUtil::ReadAllBytes(from, &error);
            if (!bytes) throw std::runtime_error("The content file '" + from + "' cannot be read: " + error);
            // Unchanged files keep their times.
            if (engine::FileUtil::ReadAllBytes(to) != bytes) WriteOrThrow(to, *bytes);
            entries.push_back(entry);
        }
    }
    // Each source's entries arrive sorted, but one run after another is not sorted as a whole.
    std::sort(entries.begin(), entries.end(),
              [](const engine::AssetEntry& a, const engine::AssetEntry& b) { return a.address < b.address; });
    std::string json;
    try {
        // An address given by two sources shows up only in this merged catalogue. The files are
        // copied by then, but the bucket's catalogue and hash are still the old ones.
        json = engine::AssetCatalogue(std::move(entries)).ToJson();
    } catch (const engine::AssetCatalogueError& failure) {
        throw std::runtime_error("The bucket '" + bucketFolder + "' makes no catalogue: " + failure.what());
    }
    WriteOrThrow(bucketFolder + "/catalogue.json", json);
    // The hash covers exactly the JSON text written above; the newline is not part of it. Written
    // last, it announces a catalogue whose files are already in place.
    WriteOrThrow(bucketFolder + "/catalogue.hash", engine::crypto::Sha256HexLower(json) + "\n");
}
