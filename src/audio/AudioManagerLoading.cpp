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

// An exception_ptr can't be read directly, so the stored exception is thrown again and caught by
// type. The pointer must not be null, which the one call here ensures by testing failure first.
std::string Describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        // Reached when the thrown object does not derive from std::exception and so has no what()
        // to read.
        return "an unknown error";
    }
}

}  // namespace

// Final step of both the single and the bulk load. It holds no co_await, so nothing else on the
// same thread can register the kind between the contains test and the emplace. Earlier tests in
// the load paths can be outdated by now, because those paths suspend after them.
template <class Kind, class Row>
void AudioManager::Register(const Category<Kind, Row>& bank, Kind kind, std::shared_ptr<AudioClipInfo> info) {
    // An overlapping load of the same kind got there first: its registration stays.
    if (bank.clips.contains(kind)) {
        // The losing descriptor is disposed here because it enters neither the map nor the
        // container, so no later unload would reach it.
        info->Dispose();
        return;
    }
    // The map and the container receive the same descriptor object, and UnloadSingle relies on
    // that when it removes the player list through the map's entry. Without a container the kind
    // still counts as loaded, but no player list is added for it.
    bank.clips.emplace(kind, info);
    if (AudioPlayerListContainer* container = bank.container.Get()) container->AddAudioPlayerList(info);
}

// Loads one kind in the order path, existence, row, clip, registration, where the bank's rule
// decides which checks run. The bank is taken by value because callers pass a temporary and return
// the task, so a reference would dangle after the first suspension. Registration comes last, so a
// kind whose clip failed stays unregistered and can be requested again.
template <class Kind, class Row>
Task<> AudioManager::LoadAsyncCore(Category<Kind, Row> bank, Kind targetKind) {
    using Test = AudioLoadRule::RegisteredTest;
    const std::optional<std::string> path = ResourcePath(bank, targetKind);
    // A kind without a usable path ends the load quietly: the caller sees a normal completion, not
    // an exception.
    if (!path || path->empty()) co_return;
    // Testing at this point spares a registered kind the existence query. If the rule names
    // neither position, both tests are skipped and the contains check in Register is what keeps
    // duplicates out.
    if (bank.rule.registeredTest == Test::AfterPath && bank.clips.contains(targetKind)) co_return;
    if (bank.rule.checksExistence) {
        const bool exists = co_await IsExistAsset(*path);
        if (!exists) co_return;
    }
    // This position comes after a suspension, so it also notices a registration made while the
    // existence query was pending.
    if (bank.rule.registeredTest == Test::AfterExistence && bank.clips.contains(targetKind)) co_return;
    // The row is looked up after the existence query and used before the next co_await, so the
    // pointer is never held across a suspension in which the banks could be rebuilt.
    const Row* row = bank.master ? bank.master->Find(targetKind) : nullptr;
    if (!row) co_return;  // the banks were rebuilt meanwhile without the kind
    std::shared_ptr<AudioClipInfo> info = bank.descriptorOf(targetKind, *row);
    // Stays null on success, so it doubles as the flag for the cleanup below.
    std::exception_ptr failure;
    try {
        co_await info->LoadAudioClipAsync(*path);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The dropped descriptor gives its handle back.
        info->Dispose();
        // The descriptor is already disposed at this point, so both outcomes leave the same state.
        // A rethrow also ends a surrounding LoadBatchAsync at this kind, while a logged failure
        // lets the batch go on to the next one.
        if (!bank.rule.logsClipFailure) std::rethrow_exception(failure);
        engine::Debug::Log(std::string(bank.rule.coreName) + " Error:" + Describe(failure));
        co_return;
    }
    Register(bank, targetKind, std::move(info));
}

// Adds a registered test ahead of LoadAsyncCore that applies whatever the rule says, so a loaded
// kind costs neither a path lookup nor an existence query.
template <class Kind, class Row>
Task<> AudioManager::LoadSingleAsync(Category<Kind, Row> bank, Kind targetKind) {
    if (bank.clips.contains(targetKind)) co_return;
    co_await LoadAsyncCore(bank, targetKind);
}

// Loads the kinds strictly one after another. A repeated kind does no harm: for {A, B, A} the
// second A finds the first one registered and returns. If a kind throws, those before it stay
// registered and those after it are not tried.
template <class Kind, class Row>
Task<> AudioManager::LoadBatchAsync(Category<Kind, Row> bank, std::vector<Kind> targetKindList) {
    for (Kind kind : targetKindList)
        co_await LoadSingleAsync(bank, kind);
}

// Loads many kinds with a single crate request. Nothing is registered until every requested clip
// has been found, so an exception in the earlier phases leaves the map and the container as they
// were. Unlike LoadAsyncCore it does not consult logsClipFailure: a failed request or a missing
// clip reaches the caller as an exception.
template <class Kind, class Row>
Task<> AudioManager::BulkLoadAsyncCore(Category<Kind, Row> bank, std::vector<Kind> targetKindList) {
    using Test = AudioLoadRule::RegisteredTest;
    // Keeps what phase 1 worked out for a kind, so the later phases need no second path or row
    // lookup after the request has suspended.
    struct Entry {
        Kind kind;
        std::string path;
        std::shared_ptr<AudioClipInfo> info;
    };
    // Phase 1: the missing kinds, in list order, each address once.
    std::vector<Entry> entries;
    // The result of the request is keyed by address, so two entries with one address could not be
    // told apart there.
    std::unordered_set<std::string> addresses;
    for (Kind kind : targetKindList) {
        const std::optional<std::string> path = ResourcePath(bank, kind);
        // Here and in the checks below, a kind that can't or needn't be loaded is skipped alone;
        // the rest of the list goes on.
        if (!path || path->empty()) continue;
        // Skipped kinds never reach the address set, so repeating a kind that this test finds
        // registered does not count as a duplicate address.
        if (bank.rule.registeredTest == Test::AfterPath && bank.clips.contains(kind)) continue;
        if (bank.rule.checksExistence) {
            const bool exists = co_await IsExistAsset(*path);
            if (!exists) continue;
        }
        if (bank.rule.registeredTest == Test::AfterExistence && bank.clips.contains(kind)) continue;
        const Row* row = bank.master ? bank.master->Find(kind) : nullptr;
        if (!row) continue;
        // insert reports false in second when the address is already present. Kinds A and B that
        // both resolve to "x" therefore throw at B, and so does a missing kind listed twice. This
        // happens before the request, so no clip has been asked for yet.
        if (!addresses.insert(*path).second)
            throw std::invalid_argument("[Audio] The bulk load lists the address \"" + *path +
                                        "\" twice (kind " + std::to_string(static_cast<int>(kind)) +
                                        "); nothing was loaded");
        entries.push_back({kind, *path, bank.descriptorOf(kind, *row)});
    }
    // Leaving here means that an empty list, or one with every kind skipped, works even without an
    // AssetCrateManager.
    if (entries.empty()) co_return;
    // Phase 3: one request under the label Ingame.
    AssetCrateManager* crate = AssetCrateManager::Instance();
    if (!crate) throw std::logic_error("[Audio] A bulk load needs the AssetCrateManager in a loaded scene");
    // The paths are copied because the request takes this vector over, while each entry still
    // needs its own path as the key into the result.
    std::vector<std::string> paths;
    paths.reserve(entries.size());
    for (const Entry& entry : entries)
        paths.push_back(entry.path);
    const std::map<std::string, std::shared_ptr<engine::AudioClip>> clips =
        co_await crate->LoadAssetsAsync<engine::AudioClip>(std::move(paths), AssetCrateReleaseLabel::Ingame);
    // Phase 4: the clips by address; the descriptors keep them until the kinds are unloaded.
    for (const Entry& entry : entries) {
        // All entries are checked before the next loop hands out any clip. With three entries and
        // the third clip missing, the first two are not registered either.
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

// Undoes Register. A kind that is not registered is ignored, so unloading twice is harmless.
template <class Kind, class Row>
void AudioManager::UnloadSingle(const Category<Kind, Row>& bank, Kind targetKind) {
    const auto found = bank.clips.find(targetKind);
    if (found == bank.clips.end()) return;
    // The group goes first: the container finds it by the descriptor, whose identity covers the clip.
    if (AudioPlayerListContainer* container = bank.container.Get())
        container->RemoveAudioPlayerList(found->second);
    // Erasing must come last: it invalidates found, which both the container removal and this call
    // still use.
    found->second->Dispose();
    bank.clips.erase(found);
}

// Unloads in list order; repeated or unregistered kinds fall through the early return in
// UnloadSingle.
template <class Kind, class Row>
void AudioManager::UnloadBatch(const Category<Kind, Row>& bank, const std::vector<Kind>& targetKindList) {
    for (Kind kind : targetKindList)
        UnloadSingle(bank, kind);
}

Task<> AudioManager::LoadOutGameBgmBatchAsync(std::vector<OutGameBGM::Kind> kinds,
                                              engine::CancellationToken) {
    // This is not a coroutine: it passes on the inner task, which owns its copy of the bank and
    // the moved list. The kinds load one by one, so a failure can leave part of the list loaded.
    return LoadBatchAsync(OutGameBgmBank(), std::move(kinds));
}
Task<> AudioManager::LoadOutGameBgmSingleAsync(OutGameBGM::Kind kind, engine::CancellationToken) {
    return LoadSingleAsync(OutGameBgmBank(), kind);
}
void AudioManager::UnloadOutGameBgmSingle(OutGameBGM::Kind kind) {
    UnloadSingle(OutGameBgmBank(), kind);
}
void AudioManager::UnloadOutGameBgmBatch(const std::vector<OutGameBGM::Kind>& kinds) {
    UnloadBatch(OutGameBgmBank(), kinds);
    // Only the out-game BGM batch unload forgets the playing BGM, even for an empty list.
    playingOutGameBGM_ = OutGameBGM::Kind::None;
}

// Jingles take the kind-by-kind path, where repeated kinds are tolerated.
Task<> AudioManager::LoadOutGameJingleBatchAsync(std::vector<OutGameJingle::Kind> kinds,
                                                 engine::CancellationToken) {
    return LoadBatchAsync(OutGameJingleBank(), std::move(kinds));
}
Task<> AudioManager::LoadOutGameJingleSingleAsync(OutGameJingle::Kind kind, engine::CancellationToken) {
    return LoadSingleAsync(OutGameJingleBank(), kind);
}
void AudioManager::UnloadOutGameJingleSingle(OutGameJingle::Kind kind) {
    UnloadSingle(OutGameJingleBank(), kind);
}
void AudioManager::UnloadOutGameJingleBatch(const std::vector<OutGameJingle::Kind>& kinds) {
    UnloadBatch(OutGameJingleBank(), kinds);
}

Task<> AudioManager::LoadOutGameSoundBatchAsync(std::vector<OutGameSound::Kind> kinds,
                                                engine::CancellationToken) {
    return LoadBatchAsync(OutGameSoundBank(), std::move(kinds));
}
Task<> AudioManager::LoadOutGameSoundSingleAsync(OutGameSound::Kind kind, engine::CancellationToken) {
    return LoadSingleAsync(OutGameSoundBank(), kind);
}
void AudioManager::UnloadOutGameSoundSingle(OutGameSound::Kind kind) {
    UnloadSingle(OutGameSoundBank(), kind);
}
void AudioManager::UnloadOutGameSoundBatch(const std::vector<OutGameSound::Kind>& kinds) {
    UnloadBatch(OutGameSoundBank(), kinds);
}

Task<> AudioManager::LoadOutGameVoiceBatchAsync(std::vector<OutGameCharacterVoice::Kind> kinds,
                                                engine::CancellationToken) {
    return LoadBatchAsync(OutGameVoiceBank(), std::move(kinds));
}
Task<> AudioManager::LoadOutGameVoiceSingleAsync(OutGameCharacterVoice::Kind kind,
                                                 engine::CancellationToken) {
    return LoadSingleAsync(OutGameVoiceBank(), kind);
}
void AudioManager::UnloadOutGameVoiceSingle(OutGameCharacterVoice::Kind kind) {
    UnloadSingle(OutGameVoiceBank(), kind);
}
void AudioManager::UnloadOutGameVoiceBatch(const std::vector<OutGameCharacterVoice::Kind>& kinds) {
    UnloadBatch(OutGameVoiceBank(), kinds);
}

// In-game BGM also loads kind by kind; of the in-game categories only the sounds and voices below
// use the bulk request.
Task<> AudioManager::LoadInGameBgmBatchAsync(std::vector<InGameBGM::Kind> kinds, engine::CancellationToken) {
    return LoadBatchAsync(InGameBgmBank(), std::move(kinds));
}
Task<> AudioManager::LoadInGameBgmSingleAsync(InGameBGM::Kind kind, engine::CancellationToken) {
    return LoadSingleAsync(InGameBgmBank(), kind);
}
void AudioManager::UnloadInGameBgmSingle(InGameBGM::Kind kind) {
    UnloadSingle(InGameBgmBank(), kind);
}
// playingInGameBGM_ is left alone, so it can still name a kind unloaded here. PlayBgmAsync
// therefore tests the group pointer before it stops the previous BGM.
void AudioManager::UnloadInGameBgmBatch(const std::vector<InGameBGM::Kind>& kinds) {
    UnloadBatch(InGameBgmBank(), kinds);
}

Task<> AudioManager::LoadInGameJingleBatchAsync(std::vector<InGameJingle::Kind> kinds,
                                                engine::CancellationToken) {
    return LoadBatchAsync(InGameJingleBank(), std::move(kinds));
}
Task<> AudioManager::LoadInGameJingleSingleAsync(InGameJingle::Kind kind, engine::CancellationToken) {
    return LoadSingleAsync(InGameJingleBank(), kind);
}
void AudioManager::UnloadInGameJingleSingle(InGameJingle::Kind kind) {
    UnloadSingle(InGameJingleBank(), kind);
}
void AudioManager::UnloadInGameJingleBatch(const std::vector<InGameJingle::Kind>& kinds) {
    UnloadBatch(InGameJingleBank(), kinds);
}

Task<> AudioManager::LoadInGameCommonSoundBatchAsync(std::vector<InGameCommonSound::Kind> kinds,
                                                     engine::CancellationToken) {
    // The batch goes through the bulk path, so its rules differ from the out-game batches: a not
    // yet loaded kind listed twice throws instead of being skipped, and a missing clip stops the
    // whole batch from registering.
    return BulkLoadInGameCommonSoundAsyncCore(std::move(kinds), {});
}
Task<> AudioManager::BulkLoadInGameCommonSoundAsyncCore(std::vector<InGameCommonSound::Kind> targetKindList,
                                                        engine::CancellationToken) {
    return BulkLoadAsyncCore(InGameCommonSoundBank(), std::move(targetKindList));
}
Task<> AudioManager::LoadInGameCommonSoundSingleAsync(InGameCommonSound::Kind kind,
                                                      engine::CancellationToken) {
    // A single kind bypasses the bulk path, so here the bank's logsClipFailure decides whether a
    // clip failure is logged or thrown.
    return LoadSingleAsync(InGameCommonSoundBank(), kind);
}
void AudioManager::UnloadInGameCommonSoundSingle(InGameCommonSound::Kind kind) {
    UnloadSingle(InGameCommonSoundBank(), kind);
}
void AudioManager::UnloadInGameCommonSoundBatch(const std::vector<InGameCommonSound::Kind>& kinds) {
    UnloadBatch(InGameCommonSoundBank(), kinds);
}

Task<> AudioManager::LoadInGamePlayerSoundBatchAsync(std::vector<InGamePlayerSound::Kind> kinds,
                                                     engine::CancellationToken) {
    return BulkLoadInGamePlayerSoundAsyncCore(std::move(kinds), {});
}
Task<> AudioManager::BulkLoadInGamePlayerSoundAsyncCore(std::vector<InGamePlayerSound::Kind> targetKindList,
                                                        engine::CancellationToken) {
    // Binds the shared bulk load to the player sound bank; the list is moved so that the coroutine
    // owns it while it is suspended.
    return BulkLoadAsyncCore(InGamePlayerSoundBank(), std::move(targetKindList));
}
Task<> AudioManager::LoadInGamePlayerSoundSingleAsync(InGamePlayerSound::Kind kind,
                                                      engine::CancellationToken) {
    return LoadSingleAsync(InGamePlayerSoundBank(), kind);
}
void AudioManager::UnloadInGamePlayerSoundSingle(InGamePlayerSound::Kind kind) {
    UnloadSingle(InGamePlayerSoundBank(), kind);
}
void AudioManager::UnloadInGamePlayerSoundBatch(const std::vector<InGamePlayerSound::Kind>& kinds) {
    UnloadBatch(InGamePlayerSoundBank(), kinds);
}

Task<> AudioManager::LoadInGameEnemySoundBatchAsync(std::vector<InGameEnemySound::Kind> kinds,
                                                    engine::CancellationToken) {
    // Same all-or-nothing registration as the other in-game sound batches.
    return BulkLoadInGameEnemySoundAsyncCore(std::move(kinds), {});
}
Task<> AudioManager::BulkLoadInGameEnemySoundAsyncCore(std::vector<InGameEnemySound::Kind> targetKindList,
                                                       engine::CancellationToken) {
    return BulkLoadAsyncCore(InGameEnemySoundBank(), std::move(targetKindList));
}
Task<> AudioManager::LoadInGameEnemySoundSingleAsync(InGameEnemySound::Kind kind, engine::CancellationToken) {
    return LoadSingleAsync(InGameEnemySoundBank(), kind);
}
void AudioManager::UnloadInGameEnemySoundSingle(InGameEnemySound::Kind kind) {
    UnloadSingle(InGameEnemySoundBank(), kind);
}
void AudioManager::UnloadInGameEnemySoundBatch(const std::vector<InGameEnemySound::Kind>& kinds) {
    UnloadBatch(InGameEnemySoundBank(), kinds);
}

Task<> AudioManager::LoadInGameVoiceBatchAsync(std::vector<InGameCharacterVoice::Kind> kinds,
                                               engine::CancellationToken) {
    // In-game voices load in one bulk request, whereas LoadOutGameVoiceBatchAsync loads its voices
    // one at a time.
    return BulkLoadInGameVoiceAsyncCore(std::move(kinds), {});
}
Task<> AudioManager::BulkLoadInGameVoiceAsyncCore(std::vector<InGameCharacterVoice::Kind> targetKindList,
                                                  engine::CancellationToken) {
    return BulkLoadAsyncCore(InGameVoiceBank(), std::move(targetKindList));
}
Task<> AudioManager::LoadInGameVoiceSingleAsync(InGameCharacterVoice::Kind kind, engine::CancellationToken) {
    return LoadSingleAsync(InGameVoiceBank(), kind);
}
void AudioManager::UnloadInGameVoiceSingle(InGameCharacterVoice::Kind kind) {
    UnloadSingle(InGameVoiceBank(), kind);
}
void AudioManager::UnloadInGameVoiceBatch(const std::vector<InGameCharacterVoice::Kind>& kinds) {
    UnloadBatch(InGameVoiceBank(), kinds);
}

// Loads the voice only if it is missing, then plays it. A load that ends quietly, for example
// because the asset does not exist, still goes on to the play call, which returns without using
// onStopped when it finds no group. An exception from the load skips playback.
Task<> AudioManager::LoadAndPlayOutGameVoiceAsync(OutGameCharacterVoice::Kind targetKind, float fadeInSecond,
                                                  StoppedCallback onStopped) {
    if (!outGameVoiceKindToAudioClipInfo_.contains(targetKind))
        co_await LoadOutGameVoiceSingleAsync(targetKind, GetCancellationTokenOnDestroy());
    co_await PlayOutGameVoiceAsync(targetKind, fadeInSecond, std::move(onStopped));
}

}  // namespace KorvoAudioDefinition
