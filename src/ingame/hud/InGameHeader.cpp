/*
 * Refreshes the battle header by polling: the late step reads the managers, the map and the
 * player, and writes to a label or icon mostly when the shown value differs. Start checks the
 * template fields, prepares the menu button and starts the gauge loop. That loop runs apart from
 * the late step, and the two meet in currentTargetExpRate, which the late step sets and the loop
 * moves the gauge toward. The pause menu is a coroutine that holds the action pause from the click
 * until the menu has a result or is gone.
 */
#include "ingame/hud/InGameHeader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "assets/AssetCrateManager.h"
#include "audio/AudioManager.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/GameManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/hud/FadeController.h"
#include "ingame/hud/HudPieces.h"
#include "ingame/hud/HudTemplateFields.h"
#include "ingame/hud/menu/InGameToggleMenuPopup.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/player/skills/SkillManager.h"
#include "masterdata/definitions/EnemyDefs.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace {

using CommonSound = KorvoAudioDefinition::InGameCommonSound::Kind;
using Loaded = IngameManagerDefs::LoadedObjects;
// Kill counting casts 0 to 6 to EnemyDefs::Category, so a category with a value of 7 or more would
// be left out of the total.
constexpr int kEnemyCategories = 7;
const engine::Color kWarningColor(1.0f, 0.0f, 0.0f, 1.0f);

// Compares with the current state first, so repeated calls with the same value do not call
// SetActive again.
void ShowObject(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

// The current map object when it exists and is stable.
const MapObject* StableMapObject() {
    const MapManager* maps = MapManager::Instance();
    const MapObject* map = maps ? maps->GetCurrentMapObject() : nullptr;
    return map && map->IsStable() ? map : nullptr;
}

}  // namespace

std::string InGameHeaderBase::FormatRemainTime(int remainSecond) {
    char text[32];
    // Minutes are not carried into hours: 3725 seconds reads 62'05".
    std::snprintf(text, sizeof text, "%02d'%02d\"", remainSecond / 60, remainSecond % 60);
    return text;
}

void InGameHeaderBase::CheckTemplateFields() {
    CheckHudTemplateFields("InGameHeaderBase", kTemplateName,
                           {{"waveTimeLimitText", static_cast<bool>(waveTimeLimitText)},
                            {"waveTimeLimitObject", static_cast<bool>(waveTimeLimitObject)},
                            {"killCountText", static_cast<bool>(killCountText)},
                            {"toggleMenuButton", static_cast<bool>(toggleMenuButton)}});
}

void InGameHeaderBase::StartStep() {
    CheckTemplateFields();
    // The template's colour is taken before a warning can turn the label red; ApplyTimeLimit puts
    // it back when the warning no longer applies.
    if (const engine::Text* label = waveTimeLimitText.Get()) timerDefaultColor = label->color();
    // The object and its flag are set to hidden together, because ApplyTimeLimit decides from the
    // flag alone whether the container has to be switched.
    ShowObject(waveTimeLimitObject.Get(), false);
    isActiveTimeLimitObject = false;
    const PlayerManager* players = PlayerManager::Instance();
    if (KorvoButton* menu = toggleMenuButton.Get()) {
        // Without a player manager the quest counts as solo and the button stays enabled.
        menu->SetButtonEnable(!(players && players->IsMultiQuest()));
        menu->CustomOnClickCallBack = [this] {
            OnClickToggleMenuButtonAsync(GetCancellationTokenOnDestroy()).Forget();
        };
    }
}

engine::Task<void> InGameHeaderBase::OnClickToggleMenuButtonAsync(engine::CancellationToken cancellation) {
    // Nothing suspends between this check and the flag being set, so a second click on the main
    // thread cannot open another menu. A failed creation returns with the flag still false, and
    // the next click can try again.
    if (isMenuOpen_) co_return;
    PlayerManager* players = PlayerManager::Instance();
    GameManager* game = GameManager::Instance();
    const bool isMulti = players && players->IsMultiQuest();
    // The pause is requested before the menu is made, so the failure path below has to withdraw
    // it. In a multi quest the action keeps running behind the menu.
    if (game && !isMulti) game->requestActionPause = true;
    engine::GameObject* menuObject =
        HudPieces::CreateOnCanvas(Loaded::InGameToggleMenuPopup, CanvasManagerDefs::Kind::GameNotice);
    InGameToggleMenuPopup* menu = menuObject ? menuObject->GetComponent<InGameToggleMenuPopup>() : nullptr;
    if (!menu) {
        engine::Debug::LogError("[InGameHeaderBase] The pause menu could not be made; the battle goes on");
        if (menuObject) engine::Destroy(menuObject);
        if (game) game->requestActionPause = false;
        co_return;
    }
    isMenuOpen_ = true;
    const IngameManagerBase* ingame = IngameManagerBase::Instance();
    // The last argument is false only while a tutorial is running; without an ingame manager it is
    // true.
    menu->Setup(players ? players->CurrentPlayer() : nullptr, isMulti, !(ingame && ingame->IsTutoring()));
    engine::GameObject* faderObject =
        HudPieces::CreateOnCanvas(Loaded::BlackBackGround, CanvasManagerDefs::Kind::BlackBackGround);
    // The dark backdrop is optional: if it cannot be made, the menu still works without it.
    if (FadeController* fader = faderObject ? faderObject->GetComponent<FadeController>() : nullptr) {
        fader->Setup(CanvasManagerDefs::Kind::BlackBackGround);
        fader->SetFaderColor(engine::Color32(FaderColor));
    }
    // The menu and backdrop can be destroyed while the coroutine waits, so they are held through
    // references that are looked up again after it instead of raw pointers.
    const engine::ObjectRef<InGameToggleMenuPopup> watched = menu;
    const engine::ObjectRef<engine::GameObject> back = faderObject;
    // The wait ends on a result other than None and also when the menu object has disappeared,
    // since a vanished menu could never give a result and the pause would stay on.
    co_await engine::WaitUntil(
        [watched] {
            const InGameToggleMenuPopup* shown = watched.Get();
            return !shown || shown->ToggleMenuResult() != InGameToggleMenuPopup::Result::None;
        },
        engine::PlayerLoopTiming::Update, cancellation);
    // A menu that disappeared without a result counts as closed, so only an explicit Retire ends
    // the quest.
    const InGameToggleMenuPopup* decided = watched.Get();
    if (decided && decided->ToggleMenuResult() == InGameToggleMenuPopup::Result::Retire && players)
        players->SetGameOverToRetire();
    // The game manager is fetched again because the pointer taken before the wait may no longer be
    // valid.
    if (GameManager* current = GameManager::Instance()) current->requestActionPause = false;
    if (decided) engine::Destroy(decided->gameObject());
    if (back) engine::Destroy(back.Get());
    isMenuOpen_ = false;
}

void InGameHeaderBase::LateStep() {
    const MapObject* map = StableMapObject();
    if (!map) return;
    SetKillCountText(GetTotalEnemyKillCount());
    SetTimeLimitText(*map);
}

void InGameHeaderBase::SetKillCountText(int killCount) {
    engine::Text* label = killCountText.Get();
    // The shown count starts at -1, so the first real count is written even when it is 0.
    if (!label || killCount == shownKillCount) return;
    label->SetText(std::to_string(killCount));
    shownKillCount = killCount;
}

int InGameHeaderBase::GetTotalEnemyKillCount() {
    const PlayerManager* players = PlayerManager::Instance();
    if (!players) return 0;
    int total = 0;
    for (const auto& [id, ref] : players->Players())
        if (const Player* player = ref.Get())
            for (int category = 0; category < kEnemyCategories; ++category)
                total += player->GetEnemyKillCount(static_cast<EnemyDefs::Category>(category));
    return total;
}

void InGameHeaderBase::SetTimeLimitText(const MapObject& mapObj) {
    // The remaining seconds are asked for only when the current wave has a limit; otherwise an
    // empty value is passed and the container is hidden.
    const bool exists = mapObj.IsExistTimeLimit(mapObj.GetCurrentWave());
    ApplyTimeLimit(exists, exists ? mapObj.GetRemainTimeSecondForDisplay() : std::nullopt);
}

// Switches the container only when the limit appears or disappears, then updates text, colour and
// sound. A limit without a remaining value keeps the container visible with an empty label in the
// default colour.
void InGameHeaderBase::ApplyTimeLimit(bool existTimeLimit, std::optional<int> remainSecond) {
    if (!existTimeLimit) {
        if (isActiveTimeLimitObject) ShowObject(waveTimeLimitObject.Get(), false);
        isActiveTimeLimitObject = false;
        return;
    }
    if (!isActiveTimeLimitObject) ShowObject(waveTimeLimitObject.Get(), true);
    isActiveTimeLimitObject = true;
    engine::Text* label = waveTimeLimitText.Get();
    if (label) {
        const std::string text = remainSecond ? FormatRemainTime(*remainSecond) : std::string();
        if (label->text() != text) label->SetText(text);
    }
    if (remainSecond && *remainSecond >= 0 && *remainSecond <= kWarningSeconds) {
        if (label) label->SetColor(kWarningColor);
        // The step runs every frame, so the last second is remembered to sound once per change:
        // going from 11 to 10 plays, further frames at 10 are silent, and 9 plays again.
        if (*remainSecond != prevRemainSecond)
            if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
                audio->PlayOneShotInGameCommonSound(CommonSound::RemainTimeCountDown);
        prevRemainSecond = *remainSecond;
        return;
    }
    if (label) label->SetColor(timerDefaultColor);
    // Seconds above the warning range are stored too, so that the drop to 10 is seen as a change;
    // a missing value is stored as 0.
    prevRemainSecond = remainSecond.value_or(0);
}

InGameHeaderUI::InGameHeaderUI() = default;
InGameHeaderUI::~InGameHeaderUI() = default;

void InGameHeaderUI::Awake() {
    installation_.Install(*this);
}

// Switches the icons' objects, while UpdateAttackSkillFrames switches the enabled state of the
// components. The refresh in each late step therefore does not bring back slots hidden here.
void InGameHeaderUI::SetSkillFrameDisplay(bool display) {
    for (const engine::ObjectRef<engine::Image>& icon : skillIconImage)
        if (engine::Image* image = icon.Get()) ShowObject(image->gameObject(), display);
}

void InGameHeaderUI::CheckTemplateFields() {
    InGameHeaderBase::CheckTemplateFields();
    // The two skill lists pass only with exactly kSkillSlots entries; whether each entry is set is
    // not checked here, and UpdateAttackSkillFrames tolerates empty ones.
    CheckHudTemplateFields("InGameHeaderUI", kTemplateName,
                           {{"levelText", static_cast<bool>(levelText)},
                            {"waveCountText", static_cast<bool>(waveCountText)},
                            {"areaCountText", static_cast<bool>(areaCountText)},
                            {"expGaugeImage", static_cast<bool>(expGaugeImage)},
                            {"characterIconImage", static_cast<bool>(characterIconImage)},
                            {"skillIconImage", static_cast<int>(skillIconImage.size()) == kSkillSlots},
                            {"skillLevelText", static_cast<int>(skillLevelText.size()) == kSkillSlots}});
}

void InGameHeaderUI::StartStep() {
    InGameHeaderBase::StartStep();
    const PlayerManager* players = PlayerManager::Instance();
    // The player is taken once at start, so the face, gauge and skills stay with this player even
    // if the manager's current player changes later.
    currentPlayer = players ? players->CurrentPlayer() : nullptr;
    const Player* player = currentPlayer.Get();
    if (player && characterIconImage)
        if (AssetCrateManager* assets = AssetCrateManager::Instance())
            assets->LoadImage(
                characterIconImage.Get(), "character_icon_L_" + std::to_string(player->CharacterId),
                FetchablesKeys::AtlasType::OutGameCharacterIconsL, false, AssetCrateReleaseLabel::Ingame);
    // The first rise has to begin at the fill the template shows; from 0 the gauge would jump back
    // before rising.
    if (const engine::Image* gauge = expGaugeImage.Get()) expStartRate = gauge->fillAmount();
    AnimateExpGaugeAsync().Forget();
}

void InGameHeaderUI::LateStep() {
    InGameHeaderBase::LateStep();
    const PlayerManager* players = PlayerManager::Instance();
    // Level and experience are refreshed even while the map is not stable; only the wave and area
    // labels, like the base's kills and time, wait for a stable map.
    if (players) SetLevelText(players->CurrentTeamLevel());
    if (const Player* player = currentPlayer.Get()) currentTargetExpRate = player->GetExpRate();
    if (const MapObject* map = StableMapObject()) {
        SetWaveCountText(map->GetCurrentWave(), map->GetMaxWave());
        const MapManager* maps = MapManager::Instance();
        SetAreaCountText(map->GetMapId(), maps ? maps->GetMapInfoCount() : 0);
    }
    UpdateAttackSkillFrames();
}

void InGameHeaderUI::SetLabel(engine::Text* label, const char* text) {
    if (label && std::strcmp(label->text().c_str(), text) != 0) label->SetText(text);
}

void InGameHeaderUI::SetLevelText(int num) {
    char text[24];
    std::snprintf(text, sizeof text, "LV.%d", num);
    SetLabel(levelText.Get(), text);
}

void InGameHeaderUI::SetWaveCountText(int currentWave, int maxWave) {
    char text[32];
    std::snprintf(text, sizeof text, ":%d/%d", currentWave, maxWave);
    SetLabel(waveCountText.Get(), text);
}

void InGameHeaderUI::SetAreaCountText(int currentArea, int maxArea) {
    char text[32];
    std::snprintf(text, sizeof text, ":%d/%d", currentArea, maxArea);
    SetLabel(areaCountText.Get(), text);
}

void InGameHeaderUI::EnableUpsideDisplay(bool enable) {
    ShowObject(expGaugeBlankObject.Get(), enable);
}

void InGameHeaderUI::UpdateAttackSkillFrames() {
    const Player* player = currentPlayer.Get();
    const PlayerSkills* skills = player ? player->playerSkills.get() : nullptr;
    if (!skills) return;
    const SkillManager* manager = SkillManager::Instance();
    const std::vector<Skill::Kind> kinds = skills->OrderedAttackSkillKinds();
    // Limited by both the player's allowance and the template's slots; slots beyond the allowance
    // are not touched.
    const int slots = std::min<int>(skills->GetMaxAttackSkills(), kSkillSlots);
    // Existing entries are kept and only new ones become -1, meaning that no kind is shown, so
    // after the first call this changes nothing.
    shownSkillKinds.resize(kSkillSlots, -1);
    for (int i = 0; i < slots; ++i) {
        engine::Image* icon = i < static_cast<int>(skillIconImage.size()) ? skillIconImage[i].Get() : nullptr;
        engine::Text* level = i < static_cast<int>(skillLevelText.size()) ? skillLevelText[i].Get() : nullptr;
        if (i >= static_cast<int>(kinds.size())) {
            if (icon) icon->SetEnabled(false);
            if (level) level->SetEnabled(false);
            // Forgetting the kind makes the sprite be set again when a skill fills this slot
            // later.
            shownSkillKinds[i] = -1;
            continue;
        }
        const Skill::Kind kind = kinds[i];
        if (icon) {
            // The sprite is looked up only when the slot's kind changes, not in every frame.
            if (shownSkillKinds[i] != static_cast<int>(kind) && manager)
                icon->SetSprite(manager->GetIconSkillTexture(kind));
            icon->SetEnabled(true);
        }
        shownSkillKinds[i] = static_cast<int>(kind);
        const PlayerSkills::SkillStatus status = skills->GetSkillStatus(kind);
        if (!level) continue;
        // An evolved skill shows no level number, so its text is left as it was.
        level->SetEnabled(!status.evolved);
        if (status.evolved) continue;
        char text[16];
        std::snprintf(text, sizeof text, "%d", status.level);
        SetLabel(level, text);
    }
}

// Rises linearly from expStartRate over kExpGaugeRiseFrames: from 0.2 to 0.8, 6 frame units give t
// = 0.5 and a fill of 0.5, and 12 give 0.8. Whenever the gauge rests at its target, the elapsed
// time returns to 0 and the start rate becomes the target, so the next rise begins there.
void InGameHeaderUI::ExpGaugeStep(float dt) {
    engine::Image* gauge = expGaugeImage.Get();
    if (!gauge) return;
    const float target = currentTargetExpRate;
    const float fill = gauge->fillAmount();
    constexpr float kMin = std::numeric_limits<float>::min();
    // A lower target means the rate started over, for example 0.9 to 0.1, and is applied at once
    // instead of running the gauge backwards.
    if (target < fill) {
        gauge->SetFillAmount(target);
        expElapsed = 0.0f;
        expStartRate = target;
        return;
    }
    // Near equality with a tolerance of a millionth of the larger value. The small floor matters
    // when both are 0: the difference 0 is not less than 0, so without it a resting empty gauge
    // would keep adding elapsed time and shorten its next rise.
    if (std::fabs(target - fill) <
        std::max(0.000001f * std::max(std::fabs(target), std::fabs(fill)), kMin * 8.0f)) {
        expElapsed = 0.0f;
        expStartRate = target;
        return;
    }
    expElapsed += dt;
    const float t = std::clamp(expElapsed / kExpGaugeRiseFrames, 0.0f, 1.0f);
    gauge->SetFillAmount(expStartRate + t * (target - expStartRate));
    // Ends the rise when the target is met almost exactly; a rounding difference that remains can
    // be caught by the near-equality test in the next step.
    if (std::fabs(gauge->fillAmount() - target) <= kMin) {
        gauge->SetFillAmount(target);
        expElapsed = 0.0f;
        expStartRate = target;
    }
}

engine::Task<void> InGameHeaderUI::AnimateExpGaugeAsync() {
    for (;;) {
        co_await engine::Yield(engine::PlayerLoopTiming::Update);
        const GameManager* game = GameManager::Instance();
        // Without a game manager each update counts as one frame unit, so the gauge keeps moving.
        ExpGaugeStep(game ? game->GetGameManagerDT() : 1.0f);
    }
}
