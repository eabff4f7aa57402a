/*
 * Runs the full-screen presentation of one character, with sounds, a name image, a spine stand, a
 * voice line and a timeline. Each Init fills its texts and calls Begin, which reads the camera
 * offsets, starts PresentAsync and connects the close button and the stand's movements.
 * PresentAsync loads and places the stand, then calls OnSpinePlaced and goes on with the timed
 * voice and second sound. OnClickClose cancels that sequence, skips to the timeline's end or tears
 * everything down, and leaves what follows to OnClosed of the derived class.
 */
#include "outgame/characterscreens/CharacterPresentationControllers.h"

#include <memory>
#include <string>

#include "assets/AssetCrateManager.h"
#include "assets/FetchablesKeys.h"
#include "audio/AudioManager.h"
#include "core/extensions/SpineActionInvoker.h"
#include "core/utility/LineFeedUtility.h"
#include "engine/assets/AssetLoadError.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/services/Installed.h"
#include "engine/task/Waits.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/MasterDataParamReaders.h"
#include "masterdata/tables/CharacterTables.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/widgets/AttributeIcon.h"

namespace {

using KorvoAudioDefinition::AudioManager;
using Sound = KorvoAudioDefinition::OutGameSound::Kind;

// Time between placing the stand and starting the voice.
constexpr float kFirstWaitSeconds = 1.0f;
// Counted from the moment the voice call has been awaited, not from the start of the presentation;
// the second sound follows it.
constexpr float kVoiceWaitSeconds = 3.5f;
constexpr float kFadeOutSeconds = 0.5f;

engine::Vector2 Offset(int x, int y) {
    return {MasterDataParamReaders::GetFloatByInt10000(x), MasterDataParamReaders::GetFloatByInt10000(y)};
}

void PlayTimeline(const engine::ObjectRef<engine::PlayableDirector>& director) {
    if (engine::PlayableDirector* shown = director.Get()) shown->Play();
}

}  // namespace

void CharacterPresentationControllerBase::Begin(int charaId) {
    // Only the first row with this id is used. Without a row the three offsets keep the values
    // they already had.
    if (const auto* offsets = MasterDataManager::Instance()->GetMasterCharacterStandingSpineOffsets())
        for (const KorvoMasterData::MasterCharacterStandingSpineOffset& row : *offsets) {
            if (row.id != charaId) continue;
            spineOffset1 = Offset(row.character_release_camera_1_x, row.character_release_camera_1_y);
            spineOffset2 = Offset(row.character_release_camera_2_x, row.character_release_camera_2_y);
            spineOffset3 = Offset(row.character_release_camera_3_x, row.character_release_camera_3_y);
            break;
        }
    cts = engine::CancellationTokenSource();
    // Either source ends the sequence: cts when the player taps close, the other when the object
    // is destroyed.
    linked_ = engine::CancellationTokenSource::CreateLinkedTokenSource(
        {cts.Token(), GetCancellationTokenOnDestroy()});
    sequence_ = PresentAsync(charaId, linked_.Token());
    if (KorvoButton* button = closeButton.Get()) button->CustomOnClickCallBack = [this] { OnClickClose(); };
    // The callbacks read the offset members when they are called, so the values set above are the
    // ones used.
    if (SpineActionInvoker* invoker = spineActionInvoker.Get())
        invoker->Setup([this] { SetSpineOffset(spineOffset1); }, [this] { SetSpineOffset(spineOffset2); },
                       [this] { SetSpineOffset(spineOffset3); });
}

engine::Task<void> CharacterPresentationControllerBase::PresentAsync(int charaId,
                                                                     engine::CancellationToken token) {
    AudioManager* audio = AudioManager::Instance();
    if (audio) audio->PlayOneShotOutGameSound(Sound::CharacterRelease1);
    AssetCrateManager* assets = AssetCrateManager::Instance();
    if (!assets) co_return;
    // A character without a stand ends the presentation quietly; the taps still skip and close.
    std::shared_ptr<engine::ObjectTemplate> stand;
    // Only a load error is swallowed here, leaving stand null for the check below. Other
    // exceptions leave the coroutine.
    try {
        stand = co_await assets->LoadAssetAsync<engine::ObjectTemplate>(
            FetchablesKeys::GetSpineStandAddress(charaId), AssetCrateReleaseLabel::Outgame);
    } catch (const engine::AssetLoadError&) {
    }
    if (!stand) co_return;
    // The name image is awaited before the stand is placed, so it has been loaded by the time
    // OnSpinePlaced can start the timeline.
    if (engine::Image* image = characterNameImage.Get())
        co_await assets->StartLoadImageAsync(image, "name_" + std::to_string(charaId),
                                             FetchablesKeys::AtlasType::OutGameCharacterNameImages, true,
                                             AssetCrateReleaseLabel::Outgame, token);
    const engine::ComponentRegistry* registry = engine::Installed<const engine::ComponentRegistry>::Get();
    // The parent is looked up only now because it may have been destroyed during the loads above.
    if (!registry || !spineParent.Get()) co_return;
    engine::GameObject* placed = stand->Instantiate(*registry, spineParent.Get());
    spineObject = placed;
    // If the stand's transform is not a RectTransform this becomes null, and SetSpineOffset then
    // does nothing.
    spineRect = dynamic_cast<engine::RectTransform*>(placed->transform());
    // Called after both references are stored, so whatever the hook starts can already move the
    // stand.
    OnSpinePlaced();
    co_await engine::Delay(kFirstWaitSeconds, false, engine::PlayerLoopTiming::Update, token);
    if (audio) {
        // Kept in a member because OnClickClose needs the same kind to stop the voice and to
        // unload it.
        characterReleaseVoiceKind = audio->GetOutGameCharacterReleaseVoiceKind(charaId);
        co_await audio->LoadAndPlayOutGameVoiceAsync(characterReleaseVoiceKind, 0.0f, nullptr);
    }
    // Both delays take the token, so a close during either one keeps the second sound from
    // playing.
    co_await engine::Delay(kVoiceWaitSeconds, false, engine::PlayerLoopTiming::Update, token);
    if (audio) audio->PlayOneShotOutGameSound(Sound::CharacterRelease2);
}

// Works in two stages. With the timeline at 2 of 6 seconds the first tap jumps to 6 and returns,
// and the next one closes. If the timeline has already run out, or there is no director, the first
// tap closes at once.
void CharacterPresentationControllerBase::OnClickClose() {
    cts.Cancel();
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->StopOutGameSoundAsync(Sound::CharacterRelease1, kFadeOutSeconds).Forget();
        audio->StopOutGameSoundAsync(Sound::CharacterRelease2, kFadeOutSeconds).Forget();
        audio->StopOutGameVoiceAsync(characterReleaseVoiceKind, kFadeOutSeconds).Forget();
    }
    engine::PlayableDirector* director = playableDirector.Get();
    if (!isEnd && director && director->time() < director->duration()) {
        director->SetTime(director->duration());
        // Applies the final pose immediately instead of waiting for the director's next update.
        director->Evaluate();
        isEnd = true;
        return;
    }
    if (AssetCrateManager* assets = AssetCrateManager::Instance())
        assets->ReleaseSceneAsync(SceneLabel()).Forget();
    // The stand is destroyed and its reference cleared before OnClosed, so the derived class finds
    // it already gone.
    if (engine::GameObject* stand = spineObject.Get()) engine::Object::Destroy(stand);
    spineObject = nullptr;
    OnClosed();
    if (AudioManager* audio = AudioManager::Instance())
        audio->UnloadOutGameVoiceSingle(characterReleaseVoiceKind);
}

void CharacterPresentationControllerBase::SetSpineOffset(engine::Vector2 offset) {
    // A call before the stand has been placed has no effect.
    if (engine::RectTransform* rect = spineRect.Get()) rect->SetAnchoredPosition(offset);
}

void CharacterReleaseController::Init(int charaId, std::function<void()> onDestroy) {
    onDestroy_ = std::move(onDestroy);
    // Without a master row the speech text keeps what the template holds. The text is set before
    // Begin so that it is ready when the sequence starts.
    if (const KorvoMasterData::MasterCharacter* row = MasterDataManager::Instance()->GetCharacter(charaId))
        if (engine::Text* text = speechText.Get())
            text->SetText(LineFeedUtility::ReplaceLf(row->unlock_text));
    Begin(charaId);
}

void CharacterReleaseController::RenameSpine() {
    engine::Transform* parent = spineParent.Get();
    // Without a child there is no stand to name, and the timeline is not started either.
    if (!parent || parent->childCount() == 0) return;
    // The first child is taken to be the stand, so nothing else may come before it under
    // spineParent. It gets its fixed name before Play, so the timeline runs with that name in
    // place.
    parent->GetChild(0)->gameObject()->SetName("spine_stand");
    PlayTimeline(playableDirector);
}

void CharacterReleaseController::OnClosed() {
    // The caller decides what follows the release; an empty function means that nothing does.
    if (onDestroy_) onDestroy_();
}

void NewCharacterController::Init(int charaId, const std::string& cvText, const std::string& attributeText,
                                  int element) {
    // The same text goes to several labels, and missing ones are skipped.
    for (const engine::ObjectRef<engine::Text>& label : attributeTexts)
        if (engine::Text* text = label.Get()) text->SetText(attributeText);
    for (const engine::ObjectRef<engine::Text>& label : cvNameTexts)
        if (engine::Text* text = label.Get()) text->SetText("CV: " + cvText);
    if (AttributeIcon* icon = attributeIcon.Get()) icon->SetType(element);
    Begin(charaId);
}

void NewCharacterController::OnSpinePlaced() {
    // The timeline waits for the stand, so it does not start when loading the stand has failed.
    PlayTimeline(playableDirector);
}

void NewCharacterController::OnClosed() {
    // Unlike the release presentation there is no caller to notify, so closing leads to the home
    // menu.
    if (OutGameManager* manager = OutGameManager::Instance())
        manager->ChangeMenu(OutGameManager::MenuCategory::Home, nullptr, false, true);
}
