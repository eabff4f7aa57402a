// AudioManager: loading and unloading per category, and the bulk loads of the in-game sounds and
// voices.
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "assets/AssetCrateManager.h"
#include "audio/AudioCategory.h"
#include "engine/log/Debug.h"

namespace KorvoAudioDefinition {

using engine::Task;

namespace {

std::string Describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an unknown error";
    }
}

}  // namespace

template <class Kind, class Row>
void AudioManager::Register(const Category<Kind, Row>& bank, Kind kind, std::shared_ptr<AudioClipInfo> info) {
    // An overlapping load of the same kind got there first: its registration stays.
    if (bank.clips.contains(kind)) {
        info->Dispose();
        return;
    }
    bank.clips.emplace(kind, info);
    if (AudioPlayerListContainer* container = bank.container.Get()) container->AddAudioPlayerList(info);
}

template <class Kind, class Row>
Task<> AudioManager::LoadAsyncCore(Category<Kind, Row> bank, Kind targetKind) {
    using Test = LoadRule::RegisteredTest;
    const std::optional<std::string> path = ResourcePath(bank, targetKind);
    if (!path || path->empty()) co_return;
    if (bank.rule.registeredTest == Test::AfterPath && bank.clips.contains(targetKind)) co_return;
    if (bank.rule.checksExistence) {
        const bool exists = co_await IsExistAsset(*path);
        if (!exists) co_return;
    }
    if (bank.rule.registeredTest == Test::AfterExistence && bank.clips.contains(targetKind)) co_return;
    const Row* row = bank.master ? bank.master->Find(targetKind) : nullptr;
    if (!row) co_return;  // the banks were rebuilt meanwhile without the kind
    std::shared_ptr<AudioClipInfo> info = bank.descriptorOf(targetKind, *row);
    std::exception_ptr failure;
    try {
        co_await info->LoadAudioClipAsync(*path);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The dropped descriptor gives its handle back.
        info->Dispose();
        if (!bank.rule.logsClipFailure) std::rethrow_exception(failure);
        engine::Debug::Log(std::string(bank.rule.coreName) + " Error:" + Describe(failure));
        co_return;
    }
    Register(bank, targetKind, std::move(info));
}

template <class Kind, class Row>
Task<> AudioManager::LoadSingleAsync(Category<Kind, Row> bank, Kind targetKind) {
    if (bank.clips.contains(targetKind)) co_return;
    co_await LoadAsyncCore(bank, targetKind);
}

template <class Kind, class Row>
Task<> AudioManager::LoadBatchAsync(Category<Kind, Row> bank, std::vector<Kind> targetKindList) {
    for (Kind kind : targetKindList)
        co_await LoadSingleAsync(bank, kind);
}

template <class Kind, class Row>
Task<> AudioManager::BulkLoadAsyncCore(Category<Kind, Row> bank, std::vector<Kind> targetKindList) {
    using Test = LoadRule::RegisteredTest;
    struct Entry {
        Kind kind;
        std::string path;
        std::shared_ptr<AudioClipInfo> info;
    };
    // Phase 1: the missing kinds, in list order, each address once.
    std::vector<Entry> entries;
    std::unordered_set<std::string> addresses;
    for (Kind kind : targetKindList) {
        const std::optional<std::string> path = ResourcePath(bank, kind);
        if (!path || path->empty()) continue;
        if (bank.rule.registeredTest == Test::AfterPath && bank.clips.contains(kind)) continue;
        if (bank.rule.checksExistence) {
            const bool exists = co_await IsExistAsset(*path);
            if (!exists) continue;
        }
        if (bank.rule.registeredTest == Test::AfterExistence && bank.clips.contains(kind)) continue;
        const Row* row = bank.master ? bank.master->Find(kind) : nullptr;
        if (!row) continue;
        if (!addresses.insert(*path).second)
            throw std::invalid_argument("[Audio] The bulk load lists the address \"" + *path +
                                        "\" twice (kind " + std::to_string(static_cast<int>(kind)) +
                                        "); nothing was loaded");
        entries.push_back({kind, *path, bank.descriptorOf(kind, *row)});
    }
    if (entries.empty()) co_return;
    // Phase 3: one request under the label Ingame.
    AssetCrateManager* crate = AssetCrateManager::Instance();
    if (!crate) throw std::logic_error("[Audio] A bulk load needs the AssetCrateManager in a loaded scene");
    std::vector<std::string> paths;
    paths.reserve(entries.size());
    for (const Entry& entry : entries)
        paths.push_back(entry.path);
    const std::map<std::string, std::shared_ptr<engine::AudioClip>> clips =
        co_await crate->LoadAssetsAsync<engine::AudioClip>(std::move(paths), AssetCrateReleaseLabel::Ingame);
    // Phase 4: the clips by address; the descriptors keep them until the kinds are unloaded.
    for (const Entry& entry : entries) {
        const auto found = clips.find(entry.path);
        if (found == clips.end() || !found->second)
            throw std::runtime_error("[Audio] The bulk load gave no clip for \"" + entry.path + "\"");
    }
    for (const Entry& entry : entries)
        entry.info->RegisterLoadedAudio(clips.at(entry.path));
    // Phase 5: registration in list order.
    for (Entry& entry : entries)
        Register(bank, entry.kind, std::move(entry.info));
}

template <class Kind, class Row>
void AudioManager::UnloadSingle(const Category<Kind, Row>& bank, Kind targetKind) {
    const auto found = bank.clips.find(targetKind);
    if (found == bank.clips.end()) return;
    // The group goes first: the container finds it by the descriptor, whose identity covers the clip.
    if (AudioPlayerListContainer* container = bank.container.Get())
        container->RemoveAudioPlayerList(found->second);
    found->second->Dispose();
    bank.clips.erase(found);
}

// One category's public loads and unloads; `afterBatchUnload` runs after each batch unload.
#define KORVO_AUDIO_LOADS(Name, Bank, KindType, BatchLoad, afterBatchUnload)                       \
    Task<> AudioManager::Load##Name##BatchAsync(std::vector<KindType> targetKindList,              \
                                                engine::CancellationToken) {                       \
        return BatchLoad(Bank(), std::move(targetKindList));                                       \
    }                                                                                              \
    Task<> AudioManager::Load##Name##SingleAsync(KindType targetKind, engine::CancellationToken) { \
        return LoadSingleAsync(Bank(), targetKind);                                                \
    }                                                                                              \
    void AudioManager::Unload##Name##Single(KindType targetKind) {                                 \
        UnloadSingle(Bank(), targetKind);                                                          \
    }                                                                                              \
    void AudioManager::Unload##Name##Batch(const std::vector<KindType>& targetKindList) {          \
        for (KindType kind : targetKindList)                                                       \
            UnloadSingle(Bank(), kind);                                                            \
        afterBatchUnload;                                                                          \
    }

// Only the out-game BGM batch unload forgets the playing BGM, even for an empty list.
KORVO_AUDIO_LOADS(OutGameBgm, OutGameBgmBank, OutGameBGM::Kind, LoadBatchAsync,
                  playingOutGameBGM_ = OutGameBGM::Kind::None)
KORVO_AUDIO_LOADS(OutGameJingle, OutGameJingleBank, OutGameJingle::Kind, LoadBatchAsync, (void)0)
KORVO_AUDIO_LOADS(OutGameSound, OutGameSoundBank, OutGameSound::Kind, LoadBatchAsync, (void)0)
KORVO_AUDIO_LOADS(OutGameVoice, OutGameVoiceBank, OutGameCharacterVoice::Kind, LoadBatchAsync, (void)0)
KORVO_AUDIO_LOADS(InGameBgm, InGameBgmBank, InGameBGM::Kind, LoadBatchAsync, (void)0)
KORVO_AUDIO_LOADS(InGameJingle, InGameJingleBank, InGameJingle::Kind, LoadBatchAsync, (void)0)
KORVO_AUDIO_LOADS(InGameCommonSound, InGameCommonSoundBank, InGameCommonSound::Kind, BulkLoadAsyncCore,
                  (void)0)
KORVO_AUDIO_LOADS(InGamePlayerSound, InGamePlayerSoundBank, InGamePlayerSound::Kind, BulkLoadAsyncCore,
                  (void)0)
KORVO_AUDIO_LOADS(InGameEnemySound, InGameEnemySoundBank, InGameEnemySound::Kind, BulkLoadAsyncCore, (void)0)
KORVO_AUDIO_LOADS(InGameVoice, InGameVoiceBank, InGameCharacterVoice::Kind, BulkLoadAsyncCore, (void)0)
#undef KORVO_AUDIO_LOADS

Task<> AudioManager::LoadAndPlayOutGameVoiceAsync(OutGameCharacterVoice::Kind targetKind, float fadeInSecond,
                                                  StoppedCallback onStopped) {
    if (!outGameVoiceKindToAudioClipInfo_.contains(targetKind))
        co_await LoadOutGameVoiceSingleAsync(targetKind, GetCancellationTokenOnDestroy());
    co_await PlayOutGameVoiceAsync(targetKind, fadeInSecond, std::move(onStopped));
}

}  // namespace KorvoAudioDefinition
