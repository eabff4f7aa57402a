// Loading and releasing 10 000 small assets by address through the asset facade: every load is
// started in one frame, the next frame reads, checks and parses every file, then the label is
// released. Files come from a folder (the local-folder provider) or from memory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetCrateManager.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/InMemoryAssetProvider.h"
#include "engine/assets/LocalFolderAssetProvider.h"
#include "engine/crypto/Digest.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/platform/FileUtil.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/ObjectTemplate.h"

namespace {

// Entries, Address, Content and the file names all count indices from 0 to 9999, so index i has to
// mean the same asset in each of them.
constexpr int kAssets = 10000;

std::string Address(int i) {
    return FetchablesKeys::GetOutGamePrefabAddress("Bench/Item" + std::to_string(i));
}

std::string Content(int i) {
    return R"({"root": {"name": "Item)" + std::to_string(i) + R"(", "children": [{"name": "Icon"}]}})";
}

// Size and hash come from Content(i), the same text that both benches store under
// "Item<i>.prefab". A change to the text or the file name in one place only would leave entries
// that no longer describe their files.
std::vector<engine::AssetEntry> Entries() {
    std::vector<engine::AssetEntry> entries;
    for (int i = 0; i < kAssets; ++i) {
        engine::AssetEntry entry;
        entry.address = Address(i);
        entry.type = engine::AssetType::ObjectTemplate;
        entry.file = "Item" + std::to_string(i) + ".prefab";
        const std::string bytes = Content(i);
        entry.size = bytes.size();
        entry.sha256 = engine::crypto::Sha256HexLower(bytes);
        entries.push_back(std::move(entry));
    }
    return entries;
}

// The provider must already hold every file. The player loop and the asset system are global, so
// both are reset on entry and on exit to keep one run's state out of the next.
void LoadAndRelease(benchmark::State& state, std::shared_ptr<engine::AssetProvider> provider) {
    engine::PlayerLoop::ResetForTests();
    engine::AssetSystem::ResetForTests();
    engine::AssetSystem::AddCatalogue(engine::AssetCatalogue(Entries()), std::move(provider));
    engine::SceneManager::RegisterSceneBuilder("Bench", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Bench");
    auto* manager = engine::GameObject::Create("AssetCrateManager")->AddComponent<AssetCrateManager>();
    // The address strings are built ahead of the loop, so formatting them is not part of the
    // measured time.
    std::vector<std::string> addresses;
    for (int i = 0; i < kAssets; ++i)
        addresses.push_back(Address(i));
    std::vector<engine::Task<std::shared_ptr<engine::ObjectTemplate>>> loads;
    // One reservation is enough for all iterations, because clear() keeps the vector's capacity.
    loads.reserve(kAssets);
    for (auto _ : state) {
        for (const std::string& address : addresses)
            loads.push_back(
                manager->LoadAssetAsync<engine::ObjectTemplate>(address, AssetCrateReleaseLabel::Outgame));
        // This single frame has to finish every load. The check below tests IsCompleted first, so
        // GetResult is called on finished tasks only. SkipWithError does not leave the loop at
        // once: the rest of the iteration, release included, still runs.
        engine::PlayerLoop::RunFrame();
        for (auto& load : loads)
            if (!load.IsCompleted() || !load.GetResult()) state.SkipWithError("a load did not complete");
        // Drops the tasks and the template pointers they carry before the label is released, so
        // this function holds no asset during the release.
        loads.clear();
        manager->ReleaseAssetCrate(AssetCrateReleaseLabel::Outgame);
    }
    state.SetItemsProcessed(state.iterations() * kAssets);
    engine::PlayerLoop::ResetForTests();
    engine::AssetSystem::ResetForTests();
}

// The library may call a benchmark function several times while it settles on an iteration count.
// Each call rewrites the folder, outside the measured loop.
void BM_LoadAndRelease10000FromAFolder(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "korvo-bench-assets";
    // Clears what an interrupted run may have left; remove_all does not fail when the folder is
    // missing.
    std::filesystem::remove_all(folder);
    for (int i = 0; i < kAssets; ++i)
        engine::FileUtil::WriteFileAtomically((folder / ("Item" + std::to_string(i) + ".prefab")).string(),
                                              Content(i));
    LoadAndRelease(state, std::make_shared<engine::LocalFolderAssetProvider>(folder.string()));
    std::filesystem::remove_all(folder);
}

// Uses the same names and bytes as the folder bench, so the two results differ by what their
// providers cost.
void BM_LoadAndRelease10000FromMemory(benchmark::State& state) {
    auto memory = std::make_shared<engine::InMemoryAssetProvider>();
    for (int i = 0; i < kAssets; ++i)
        memory->SetFile("Item" + std::to_string(i) + ".prefab", Content(i));
    LoadAndRelease(state, memory);
}

}  // namespace

BENCHMARK(BM_LoadAndRelease10000FromAFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAndRelease10000FromMemory)->Unit(benchmark::kMillisecond);
