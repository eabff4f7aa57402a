/*
 * Answers taps on a character figure with a reaction animation or a random voice. Both components
 * run coroutines, guarded by a flag raised before the first wait and by a cancellation source that
 * is cancelled when a newer run begins. The animation player counts a tap as blocked until Setup()
 * has found a skeleton; the voice player needs its characterId and a non-empty voice list before
 * it reacts to taps.
 */
#include "outgame/ui/character/CharacterTapPlayers.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "backend/cache/PlayerDataManager.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/math/Random.h"
#include "engine/task/Waits.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/AssistCharacterTables.h"

namespace {

constexpr const char* kReaction = "00_action1";
constexpr const char* kIdle = "01_normal_lp";

using KorvoAudioDefinition::AudioManager;

}  // namespace

void CharacterTapAnimationPlayer::Setup() {
    skeletonGraphic_ = GetComponent<engine::SkeletonGraphic>();
}

void CharacterTapAnimationPlayer::OnPointerClick(engine::PointerEventData&) {
    if (OnClick()) return;
    if (onPointerClick) onPointerClick();
}

bool CharacterTapAnimationPlayer::OnClick() {
    if (!skeletonGraphic_.Get() || isBlock_) return true;
    BlockAsync().Forget();
    // The 2 s block can be shorter than a reaction: with one of 3 s, a tap at 2.5 s starts
    // another, and the first must stop waiting or it would set the idle loop over it.
    if (cancellationTokenSource_) cancellationTokenSource_->Cancel();
    cancellationTokenSource_ =
        engine::CancellationTokenSource::CreateLinkedTokenSource({GetCancellationTokenOnDestroy()});
    PlayAnimation(cancellationTokenSource_->Token()).Forget();
    return false;
}

engine::Task<void> CharacterTapAnimationPlayer::BlockAsync() {
    isBlock_ = true;
    co_await engine::Delay(CoolTime, GetCancellationTokenOnDestroy());
    isBlock_ = false;
}

engine::Task<void> CharacterTapAnimationPlayer::PlayAnimation(engine::CancellationToken cancellationToken) {
    engine::SkeletonGraphic* graphic = skeletonGraphic_.Get();
    engine::AnimationState* state = graphic ? graphic->AnimationStateOf() : nullptr;
    if (!state) co_return;
    std::vector<std::string> animations;
    for (const auto& [name, animation] : graphic->skeletonData()->animations)
        animations.push_back(name);
    const std::string reaction = FindAnimationOrFallback(animations, kReaction, "00_a", "00_");
    const std::string idle = FindAnimationOrFallback(animations, kIdle, "00_n", "00_");
    // The idle name comes from the same list, so this one check covers both.
    if (reaction.empty()) co_return;
    state->SetAnimation(0, reaction, false);
    co_await engine::WaitUntil(
        [this] {
            // The graphic is looked up afresh at each check, as it may be gone by then; a missing
            // graphic or track entry also ends the wait.
            engine::SkeletonGraphic* shown = skeletonGraphic_.Get();
            engine::AnimationState* current = shown ? shown->AnimationStateOf() : nullptr;
            const engine::TrackEntry* entry = current ? current->GetCurrent(0) : nullptr;
            return !entry || entry->IsComplete();
        },
        cancellationToken);
    if (engine::SkeletonGraphic* shown = skeletonGraphic_.Get())
        if (engine::AnimationState* current = shown->AnimationStateOf()) current->SetAnimation(0, idle, true);
}

std::string CharacterTapAnimationPlayer::FindAnimationOrFallback(const std::vector<std::string>& animations,
                                                                 const std::string& exact,
                                                                 const std::string& prefix1,
                                                                 const std::string& prefix2) {
    if (animations.empty()) return {};
    for (const std::string& name : animations)
        if (name == exact) return name;
    // The first prefix is tried on all names before the second: given 00_action1 and 00_normal,
    // the idle search with 00_n and 00_ finds 00_normal, though 00_action1 comes first and fits
    // 00_.
    for (const std::string* prefix : {&prefix1, &prefix2})
        for (const std::string& name : animations)
            if (name.starts_with(*prefix)) return name;
    return animations[engine::Random::Range(0, static_cast<int>(animations.size()))];
}

void CharacterTapVoicePlayer::OnPointerClick(engine::PointerEventData&) {
    if (!IsUnlocked() || !isEnablePlayVoice() || isPlayingRandomVoice_) return;
    LoadAndPlayRandomVoice(characterId).Forget();
}

bool CharacterTapVoicePlayer::IsUnlocked() const {
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    if (const auto& list = cache->CharacterListData; list && list->characters)
        for (const KorvoFunctionApp::CharacterData& character : *list->characters)
            if (character.characterId == characterId && character.isOpen) return true;
    // Also reached when the character's own record exists but is not open. The id must be in the
    // assist master data before the assist list counts; missing master data or lists mean locked.
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* assists = master ? master->GetMasterAssistCharacter() : nullptr;
    if (!assists || !KorvoMasterData::MasterAssistCharacter::Get(*assists, characterId)) return false;
    if (const auto& list = cache->AssistCharacterListData; list && list->assistCharacters)
        for (const KorvoFunctionApp::AssistCharacterData& assist : *list->assistCharacters)
            if (assist.assistCharacterId == characterId && assist.isOpen) return true;
    return false;
}

void CharacterTapVoicePlayer::PlayRandomVoice(int id) {
    LoadAndPlayRandomVoice(id).Forget();
}

engine::Task<void> CharacterTapVoicePlayer::LoadAndPlayRandomVoice(int) {
    if (randomVoiceKindList.empty()) co_return;
    if (randomVoiceCts_) randomVoiceCts_->Cancel();
    randomVoiceCts_.emplace();
    // Taken before the load, because StopAllVoice() or a newer voice may replace the source
    // meanwhile; this cool-down must stay tied to the old one.
    const engine::CancellationToken coolDown = randomVoiceCts_->Token();
    const KorvoAudioDefinition::OutGameCharacterVoice::Kind voice =
        randomVoiceKindList[engine::Random::Range(0, static_cast<int>(randomVoiceKindList.size()))];
    // Raised before loading, so taps during the load are refused too.
    isPlayingRandomVoice_ = true;
    AudioManager* audio = AudioManager::Instance();
    if (!audio) co_return;
    co_await audio->LoadAndPlayOutGameVoiceAsync(voice, 0.0f, nullptr);
    CoolDownAsync(audio->GetOutGameVoiceLength(voice) + VoicePlayCoolDownSec, coolDown).Forget();
}

engine::Task<void> CharacterTapVoicePlayer::CoolDownAsync(float coolDownTimeSec,
                                                          engine::CancellationToken cancellationToken) {
    // Whole seconds are waited: a voice of 3.7 s plus 2 s makes 5.7, cut to 5. An infinite or NaN
    // time skips the wait and frees the player at once.
    if (std::isfinite(coolDownTimeSec))
        co_await engine::Delay(std::trunc(coolDownTimeSec), cancellationToken);
    isPlayingRandomVoice_ = false;
}

// The picked voice is not recorded, so each one in the list is stopped; call this before replacing
// the list, or a playing voice may no longer be in it. The flag is cleared here and not left to
// the cancelled cool-down.
void CharacterTapVoicePlayer::StopAllVoice() {
    if (randomVoiceCts_) randomVoiceCts_->Cancel();
    randomVoiceCts_.reset();
    if (AudioManager* audio = AudioManager::Instance())
        for (const KorvoAudioDefinition::OutGameCharacterVoice::Kind voice : randomVoiceKindList)
            audio->StopOutGameVoiceAsync(voice, 0.0f).Forget();
    isPlayingRandomVoice_ = false;
}
