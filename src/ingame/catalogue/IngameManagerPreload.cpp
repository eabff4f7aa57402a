// The quest's preloading: palette, stamps, atlases, the label groups and the skill objects.
#include <string>

#include "assets/AssetCrateManager.h"
#include "assets/FetchablesKeys.h"
#include "core/errors/StandardErrors.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/RemoteAssets.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/InGameColors.h"
#include "ingame/core/InGameStamp.h"

namespace {

using Atlas = FetchablesKeys::AtlasType;
constexpr Atlas kAtlases[] = {Atlas::InGameUIImages, Atlas::InGameEnemyFaceImages,
                              Atlas::InGameSDCharacterImages, Atlas::OutgameCharacterIcons,
                              Atlas::SDWeapnImages};
// Room for every catalogue kind.
constexpr std::size_t NumLoadedObjects = 705;

// Throws instead of returning null, so callers can use the reference directly.
AssetCrateManager& Assets() {
    AssetCrateManager* assets = AssetCrateManager::Instance();
    if (!assets) throw InvalidOperationException("The quest's preloading needs the AssetCrateManager");
    return *assets;
}

// The locations in groups of one dependency hash, groups in order of first appearance.
std::vector<engine::ResourceLocationList> GroupsByDependencyHash(
    const engine::ResourceLocationList& locations) {
    // groups[i] belongs to hashes[i]. Locations 1, 2 and 3 with hashes a, b and a give the groups
    // {1, 3} and {2}.
    std::vector<engine::ResourceLocationList> groups;
    std::vector<std::string> hashes;
    for (const auto& location : locations) {
        std::size_t i = 0;
        while (i < hashes.size() && hashes[i] != location->dependencyHash)
            ++i;
        // The search ran to the end, so the hash is new. Both vectors must grow together, or the
        // index used below would point at the wrong group.
        if (i == hashes.size()) {
            hashes.push_back(location->dependencyHash);
            groups.emplace_back();
        }
        groups[i].push_back(location);
    }
    return groups;
}

}  // namespace

// The steps run one after another, and an exception in one keeps the later ones from starting. The
// skill objects come last, and with them the flag that IsLoadedCommonResources reads.
engine::Task<void> IngameManagerBase::PreInitializeAsync() {
    co_await LoadInGameColorsAsync(std::string(InGameColorsPath));
    co_await LoadInGameStampAsync(std::string(InGameStampPath));
    co_await LoadSpriteAtlasesAsync();
    co_await SetupLoadedObjectAsync();
}

// The path is taken by value so that the coroutine owns it while it is suspended.
engine::Task<void> IngameManagerBase::LoadInGameColorsAsync(std::string path) {
    inGameColros_ =
        co_await Assets().LoadAssetAsync<InGameColors>(std::move(path), AssetCrateReleaseLabel::Ingame);
}

engine::Task<void> IngameManagerBase::LoadInGameStampAsync(std::string path) {
    inGameStamp_ =
        co_await Assets().LoadAssetAsync<::InGameStamp>(std::move(path), AssetCrateReleaseLabel::Ingame);
}

// The loaded atlases are not stored here; the calls load them under the Ingame release label, one
// at a time in the order of kAtlases.
engine::Task<void> IngameManagerBase::LoadSpriteAtlasesAsync() {
    for (Atlas atlas : kAtlases)
        co_await Assets().LoadAssetAsync<engine::SpriteAtlas>(FetchablesKeys::GetSpriteAtlasAddress(atlas),
                                                              AssetCrateReleaseLabel::Ingame);
}

engine::Task<void> IngameManagerBase::SetupLoadedObjectAsync() {
    // A repeated setup has to start from an empty map, because registering a kind a second time
    // throws.
    loadedObjects = {};
    loadedObjects.reserve(NumLoadedObjects);
    // The label groups come first. The deck and damage-ranking path lists leave out kinds that are
    // already loaded, so an object delivered by a label is not requested again by path and
    // registered twice.
    co_await LoadLabelGroupAsync("InGameUI");
    co_await LoadLabelGroupAsync("InGameCommon");
    if (IsTutoring()) co_await LoadLabelGroupAsync("InGameTutorialSkill");
    const std::string basePath(SkillObjectBasePath);
    // Keep these steps sequential. Each main, sub and resonance list is built against what the
    // previous steps registered; built side by side, two lists could name the same object and the
    // second registration would throw.
    co_await LoadTapSkillObjectsAsync(basePath);
    co_await LoadMainSkillObjectsAsync(basePath);
    co_await LoadSubSkillObjectsAsync(basePath);
    co_await LoadResonanceSkillObjectsAsync(basePath);
    // Set only after the last load, so an exception on the way does not mark the resources as
    // loaded.
    isLoadedCommonResource = true;
}

// Works in three stages: find the label's locations, download their dependencies, then load the
// templates by the same label and register them.
engine::Task<void> IngameManagerBase::LoadLabelGroupAsync(std::string label) {
    const engine::AssetHandle locationsHandle =
        engine::AssetSystem::LoadResourceLocationsAsync({label}, std::nullopt);
    engine::ResourceLocationList locations;
    try {
        locations = co_await locationsHandle.Convert<engine::ResourceLocationList>().WaitAsync();
    } catch (const engine::OperationCanceledException&) {
        // Cancellation is passed on unchanged, so callers can tell it from a failure; other
        // exceptions are wrapped below with the label's name. Both branches release the handle
        // before throwing.
        engine::AssetSystem::Release(locationsHandle);
        throw;
    } catch (const std::exception& error) {
        engine::AssetSystem::Release(locationsHandle);
        throw InvalidOperationException("The label group \"" + label +
                                        "\" has no locations: " + error.what());
    }
    // One download serves the locations that share a dependency hash, and the next group starts
    // when the previous one is done. The range-for keeps the temporary vector alive across the
    // suspensions.
    for (const engine::ResourceLocationList& group : GroupsByDependencyHash(locations)) {
        engine::ContentDownload download = engine::RemoteAssets::DownloadDependencies(group);
        // Polls for completion and yields between checks, so the wait does not block the thread.
        while (!download.IsDone())
            co_await engine::Yield();
        download.Release();
    }
    // The locations were needed for the downloads only; the load below goes by label.
    engine::AssetSystem::Release(locationsHandle);
    const std::vector<std::shared_ptr<engine::ObjectTemplate>> templates =
        co_await Assets().LoadAssetsAsync<engine::ObjectTemplate>(label, AssetCrateReleaseLabel::Ingame);
    // The span parameter needs contiguous LoadedTemplate elements, hence the converted copy. The
    // temporary lives until the call has returned.
    RegisterActualLoadedObjects(std::vector<LoadedTemplate>(templates.begin(), templates.end()));
}

engine::Task<void> IngameManagerBase::LoadObjectsByPathAsync(std::vector<std::string> paths) {
    // Nothing to load is normal, for instance when the label groups already delivered the objects.
    if (paths.empty()) co_return;
    // The map has one entry per address, so a path listed twice yields one template. That matters
    // because two skills may share an object, and a second registration of its kind throws.
    const std::map<std::string, std::shared_ptr<engine::ObjectTemplate>> loaded =
        co_await Assets().LoadAssetsAsync<engine::ObjectTemplate>(std::move(paths),
                                                                  AssetCrateReleaseLabel::Ingame);
    std::vector<LoadedTemplate> templates;
    for (const auto& [address, loadedTemplate] : loaded)
        templates.push_back(loadedTemplate);
    RegisterActualLoadedObjects(templates);
}

engine::Task<void> IngameManagerBase::LoadTapSkillObjectsAsync(std::string basePath) {
    std::vector<std::string> paths = TapSkillObjectPaths(basePath);
    co_await LoadObjectsByPathAsync(std::move(paths));
}

engine::Task<void> IngameManagerBase::LoadMainSkillObjectsAsync(std::string basePath) {
    // The list in a variable: GCC 12 destroys the temporaries of a conditional inside co_await twice.
    std::vector<std::string> paths = IsDamageRankingQuest() ? DamageRankingMainSkillObjectPaths(basePath)
                                                            : DeckMainSkillObjectPaths(basePath);
    co_await LoadObjectsByPathAsync(std::move(paths));
}

engine::Task<void> IngameManagerBase::LoadSubSkillObjectsAsync(std::string basePath) {
    // The list in a variable: GCC 12 destroys the temporaries of a conditional inside co_await twice.
    std::vector<std::string> paths = IsDamageRankingQuest() ? DamageRankingSubSkillObjectPaths(basePath)
                                                            : DeckSubSkillObjectPaths(basePath);
    co_await LoadObjectsByPathAsync(std::move(paths));
}

engine::Task<void> IngameManagerBase::LoadResonanceSkillObjectsAsync(std::string basePath) {
    // The list in a variable: GCC 12 destroys the temporaries of a conditional inside co_await twice.
    std::vector<std::string> paths = IsDamageRankingQuest() ? DamageRankingResonanceSkillObjectPaths(basePath)
                                                            : DeckResonanceSkillPaths(basePath);
    co_await LoadObjectsByPathAsync(std::move(paths));
}

// Needs both the finished skill object setup and the colours, which separate steps of
// PreInitializeAsync load.
bool IngameManagerBase::IsLoadedCommonResources() const {
    return isLoadedCommonResource && inGameColros_;
}

// The first slot with that name wins; 0 means that no slot matched.
int IngameManagerBase::GetPlayerFrameId(std::string_view playerName) const {
    for (const InitialPlayerParamNetworkObject& slot : decks)
        if (slot.PlayerName == playerName) return slot.ProfileFrameId;
    return 0;
}
