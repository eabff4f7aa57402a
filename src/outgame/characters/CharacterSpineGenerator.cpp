/*
 * Shows one character's standing model at a time under this object and hands back the players for
 * its tap voice and tap animation. GenerateSpine hides the current stand, then reuses the one
 * already made for the character or loads and instantiates it, places it and sets up the players.
 * Stands stay in spineDict after being hidden, so returning to a character needs no second load.
 * The voice kinds of the latest setup are kept in randomVoiceKindList, which is what UnloadVoice
 * releases.
 */
#include "outgame/characters/CharacterSpineGenerator.h"

#include <exception>
#include <memory>
#include <string>

#include "assets/AssetCrateManager.h"
#include "assets/FetchablesKeys.h"
#include "audio/AudioManager.h"
#include "core/extensions/RectTransformExtensions.h"
#include "engine/log/Debug.h"
#include "engine/object/Transform.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/RectTransform.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/CharacterTables.h"
#include "outgame/ui/character/CharacterTapPlayers.h"

namespace {

// Passed to the wait before a new stand is instantiated; the timeout keeps that wait from being
// open-ended.
constexpr int kReadyExtraFrames = 1;
constexpr float kReadyTimeoutSeconds = 2.0f;

using KorvoAudioDefinition::AudioManager;

// The stand template of the character; none (with a warning naming it) when none loads.
engine::Task<std::shared_ptr<engine::ObjectTemplate>> LoadStand(int characterId,
                                                                engine::CancellationToken cancellationToken) {
    // A missing manager, an empty result and a load error all end in one warning and a null
    // template, with the reason collected here. The caller has just null to check.
    AssetCrateManager* assets = AssetCrateManager::Instance();
    std::string why = "no asset manager";
    if (assets) {
        try {
            std::shared_ptr<engine::ObjectTemplate> stand =
                co_await assets->LoadAssetAsync<engine::ObjectTemplate>(
                    FetchablesKeys::GetSpineStandAddress(characterId), AssetCrateReleaseLabel::Outgame,
                    cancellationToken);
            if (stand) co_return stand;
            why = "nothing loaded";
        } catch (const engine::OperationCanceledException&) {
            // Cancellation is passed on, because the general handler would turn it into a warning
            // and a null result as if the asset were missing.
            throw;
        } catch (const std::exception& error) {
            why = error.what();
        }
    }
    engine::Debug::LogWarning("[CharacterSpineGenerator] No stand of character " +
                              std::to_string(characterId) + ": " + why);
    co_return nullptr;
}

}  // namespace

engine::Task<CharacterSpineGenerator::TapPlayers> CharacterSpineGenerator::GenerateSpine(int characterId,
                                                                                         bool,
                                                                                         bool applyOffset) {
    // The search stops at the first active stand, relying on at most one being visible.
    engine::GameObject* old = nullptr;
    for (const auto& [id, stand] : spineDict)
        if (engine::GameObject* made = stand.Get(); made && made->activeSelf()) {
            old = made;
            made->SetActive(false);
            break;
        }
    // Kept as an ObjectRef because the awaits below can let the old stand be destroyed before it
    // is used again at the end.
    engine::ObjectRef<engine::GameObject> oldStand = old;

    // A stand that is still alive skips the load and the wait, and is just switched on again.
    engine::GameObject* stand = MadeStand(characterId);
    if (stand) {
        stand->SetActive(true);
    } else {
        // The token ties the load to this object's life, so destroying the generator cancels it.
        const std::shared_ptr<engine::ObjectTemplate> made =
            co_await LoadStand(characterId, GetCancellationTokenOnDestroy());
        const engine::ComponentRegistry* registry = engine::Installed<const engine::ComponentRegistry>::Get();
        if (!made || !registry) co_return TapPlayers{};
        if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
            co_await RectTransformExtensions::WaitUntilReadyForRender(rect, kReadyExtraFrames,
                                                                      kReadyTimeoutSeconds);
        stand = made->Instantiate(*registry, transform());
        // Gets rid of an entry whose object has been destroyed. MadeStand returns the first match
        // for the id, so a dead entry left in front would hide the new stand and cause another
        // load each time.
        std::erase_if(spineDict, [characterId](const auto& entry) { return entry.first == characterId; });
        spineDict.emplace_back(characterId, stand);
    }
    PlaceStand(*stand, characterId, applyOffset);

    CharacterTapVoicePlayer* voice = stand->GetComponentInChildren<CharacterTapVoicePlayer>(true);
    if (voice) {
        // Must come before the list is replaced, since the list is the sole record here of which
        // voices to release.
        UnloadVoice();
        voice->Setup(characterId);
        const AudioManager* audio = AudioManager::Instance();
        // The kinds are asked for only when the audio manager and the character's master row both
        // exist. Otherwise the list is empty, which UnloadVoice treats as nothing to release.
        randomVoiceKindList = audio && KorvoMasterData::MasterCharacter::Get(characterId)
                                  ? audio->GetOutGameCharaRandomVoiceKindList(characterId)
                                  : std::vector<KorvoAudioDefinition::OutGameCharacterVoice::Kind>{};
        voice->SetRandomVoiceKindList(randomVoiceKindList);
    }
    CharacterTapAnimationPlayer* animation = stand->GetComponentInChildren<CharacterTapAnimationPlayer>(true);
    if (animation) animation->Setup();
    // Empty if the old stand has died meanwhile. When the same character is requested again, the
    // old and the new stand are one object, so its own voices are stopped here.
    if (engine::GameObject* replaced = oldStand.Get())
        if (auto* oldVoice = replaced->GetComponentInChildren<CharacterTapVoicePlayer>(true))
            oldVoice->StopAllVoice();
    co_return TapPlayers{voice, animation};
}

// Null covers both a character with no entry and one whose stand has since been destroyed;
// GenerateSpine makes a new stand in either case.
engine::GameObject* CharacterSpineGenerator::MadeStand(int characterId) const {
    for (const auto& [id, stand] : spineDict)
        if (id == characterId) return stand.Get();
    return nullptr;
}

void CharacterSpineGenerator::PlaceStand(engine::GameObject& stand, int characterId, bool applyOffset) const {
    // The origin is set explicitly because a reused stand may still carry the offset of an earlier
    // call.
    if (!applyOffset) {
        RectTransformExtensions::SetLocalPosition(*stand.transform(), engine::Vector3(0.0f, 0.0f, 0.0f));
        return;
    }
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* offsets = master ? master->GetMasterCharacterStandingSpineOffsets() : nullptr;
    // With no table, or no row for the character, the stand keeps the position it has.
    if (!offsets) return;
    for (const KorvoMasterData::MasterCharacterStandingSpineOffset& offset : *offsets)
        if (offset.id == characterId) {
            RectTransformExtensions::SetLocalPosition(
                *stand.transform(),
                engine::Vector3(MasterDataManager::GetFloatByInt10000(offset.character_spine_offset_x),
                                MasterDataManager::GetFloatByInt10000(offset.character_spine_offset_y),
                                0.0f));
            return;
        }
}

void CharacterSpineGenerator::UnloadVoice() {
    if (randomVoiceKindList.empty()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->UnloadOutGameVoiceBatch(randomVoiceKindList);
}

// Each GenerateSpine that finds a voice player releases the batch before it, so the last batch is
// left for here.
void CharacterSpineGenerator::OnDestroy() {
    UnloadVoice();
}
