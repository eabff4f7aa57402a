/*
 * Draws one skill offer and turns a click on it into a learned skill. The panel first stores the
 * offer with SetupSkillButton, then starts the grow-in and asks for a refresh through
 * UpdateObjects, which fills in texts, stars, frames and the evolution icons from SkillManager and
 * the player's own skills. The scale has two writers in turn: the grow-in tween while isAnim is
 * set, then Update. The decided flag freezes the button, so refreshes and further clicks pass it
 * by until SetRerollSkill clears it.
 */
#include "ingame/player/selector/SkillSelectButton6.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "core/utility/LineFeedUtility.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ingame/player/Player.h"
#include "ingame/player/selector/SelectorTweens.h"
#include "ingame/player/selector/SkillSelectorBase.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/player/skills/SkillManager.h"
#include "masterdata/tables/SkillTables.h"

namespace {

constexpr float kAppearSeconds = 0.3f;
constexpr float kAppearDelayPerIndex = 0.05f;
constexpr float kPointerOverScale = 1.05f;
constexpr engine::Color kBlinkColor{0.8f, 0.8f, 0.8f, 1.0f};
constexpr float kBlinkSeconds = 0.5f;
constexpr float kCheckMarkStartScale = 1.3f;
constexpr float kCheckMarkSeconds = 0.1f;

void Show(engine::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}
void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
// Switches only the image component and leaves its object active, unlike Show.
void Light(engine::Image* image, bool lit) {
    if (image) image->SetEnabled(lit);
}
void Tint(engine::Image* image, engine::Color color) {
    if (image) image->SetColor(color);
}
// Null for an index outside the list, so the initial blinkStarIndex of -1 and a template with
// fewer images than maxStars need no checks of their own.
engine::Image* At(const std::vector<engine::ObjectRef<engine::Image>>& images, int i) {
    return i >= 0 && i < static_cast<int>(images.size()) ? images[static_cast<std::size_t>(i)].Get()
                                                         : nullptr;
}

}  // namespace

// SetColor dims from these stored colours, not from the current ones, so repeated calls do not
// darken the text further. It has to run before the first SetColor, or the texts turn white.
void SkillSelectButton6::Awake() {
    if (nameText) nameTextInitialColor = nameText->color();
    if (descriptionText) descriptionTextInitialColor = descriptionText->color();
}

// Only stores the offer; nothing is drawn until UpdateObjects. Before buttonType is set here, both
// UpdateObjects and a click do nothing.
void SkillSelectButton6::SetupSkillButton(SkillSelectorBase* selector_, Player* player_,
                                          Skill::Kind skillKind_, int price_, bool recommend_) {
    selector = selector_;
    player = player_;
    skillKind = skillKind_;
    price = price_;
    recommend = recommend_;
    buttonType = ButtonType::Skill;
}

void SkillSelectButton6::SetRerollSkill(Skill::Kind newSkillKind, int newPrice) {
    skillKind = newSkillKind;
    price = newPrice;
    // Cleared before the refresh, because UpdateObjects skips a decided button.
    decided = false;
    UpdateObjects(false);
}

bool SkillSelectButton6::CanPlayerGetThis() const {
    const SkillSelectorBase* panel = selector.Get();
    return panel && panel->EnableButtonInput && panel->GetDecideCouont() < 1;
}

PlayerSkills* SkillSelectButton6::GetPlayerSkills() const {
    const Player* owner = player.Get();
    return owner ? owner->playerSkills.get() : nullptr;
}

void SkillSelectButton6::Update() {
    // The grow-in tween owns the scale until SetIsAnimEnd. As isAnim starts out true, a button
    // that has not grown in yet is left alone too.
    if (isAnim) return;
    const bool swell = pointerEnter && !decided && possible && CanPlayerGetThis();
    // Gives 1.1 at rest and 1.1 x 1.05 = 1.155 while swollen.
    const float scale = buttonScale * (swell ? kPointerOverScale : 1.0f);
    transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void SkillSelectButton6::OnPointerClick(engine::PointerEventData&) {
    OnPointerClick();
}

void SkillSelectButton6::OnPointerClick() {
    SkillSelectorBase* panel = selector.Get();
    if (decided || !Interactable || !panel || !panel->EnableButtonInput || panel->GetDecideCouont() >= 1 ||
        buttonType != ButtonType::Skill)
        return;
    Player* owner = player.Get();
    PlayerSkills* skills = GetPlayerSkills();
    // Refuses before anything has changed, so the button stays undecided and the panel's count
    // stays as it was.
    if (!owner || !skills || !skills->IsPossibleLearnSkill(skillKind)) return;
    owner->SkillLevelUp(skillKind);
    owner->PlayerLevelUp();
    // Set before OnGetSkill, because the panel refreshes its buttons there: this one is then
    // skipped and keeps showing the level just taken, not the one after it.
    decided = true;
    panel->OnGetSkill();
    // The refresh skips a decided button, so the check mark has to be shown here; it shrinks from
    // 1.3 to 1.
    if (engine::Image* check = checkMarkImage.Get()) {
        check->gameObject()->SetActive(true);
        engine::Transform* mark = check->transform();
        mark->SetLocalScale(
            engine::Vector3(kCheckMarkStartScale, kCheckMarkStartScale, kCheckMarkStartScale));
        engine::TweenShortcuts::DOScale(mark, 1.0f, kCheckMarkSeconds).SetEase(engine::Ease::InSine);
    }
}

// Index 2, for example, waits 0.1 s and is fully grown 0.4 s after the call.
void SkillSelectButton6::StartAppearScaleEffect(int index) {
    isAnim = true;
    transform()->SetLocalScale(engine::Vector3(0.0f, 0.0f, 1.0f));
    // The callback goes through a reference it can test, in case the button is gone when the tween
    // completes.
    engine::ObjectRef<SkillSelectButton6> self(this);
    engine::TweenShortcuts::DOScale(transform(), buttonScale, kAppearSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(kAppearDelayPerIndex * static_cast<float>(index))
        .OnComplete([self] {
            if (SkillSelectButton6* button = self.Get()) button->SetIsAnimEnd();
        });
}

// Hands the scale over to Update. It runs as each button's own tween completes, so the sounds are
// staggered like the buttons.
void SkillSelectButton6::SetIsAnimEnd() {
    isAnim = false;
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
        audio->PlayInGameCommonSound(KorvoAudioDefinition::InGameCommonSound::Kind::SkillSelect);
}

// The first refresh passes its flag on as flash, which restarts the star's blink; later refreshes
// let a running blink go on.
void SkillSelectButton6::UpdateObjects(bool firstUpdate) {
    if (decided) return;
    if (buttonType == ButtonType::Skill) UpdateSkillButtonObjects(firstUpdate);
}

void SkillSelectButton6::UpdateSkillButtonObjects(bool flash) {
    const SkillManager* skills = SkillManager::Instance();
    const PlayerSkills* owned = GetPlayerSkills();
    if (!skills || !owned) return;
    const KorvoMasterData::MasterSkill& row = skills->GetSkillData(skillKind);
    possible = true;
    const int ownedLevel = owned->GetSkillLevel(skillKind);
    // The level that taking the skill would give, capped: with a maximum of 5, owning level 2
    // shows 3 and owning 5 still shows 5.
    const int shownLevel = std::min(row.max_level, ownedLevel + 1);
    if (nameText) nameText->SetText(row.name);
    if (iconImage) iconImage->SetSprite(skills->GetIconSkillTexture(skillKind));
    UpdateStars(row, shownLevel, flash);
    // Without an effect row for the shown level, the text stays as it was.
    if (descriptionText)
        if (const KorvoMasterData::MasterSkillEffect* effect =
                skills->GetSkillEffectData(skillKind, shownLevel))
            descriptionText->SetText(LineFeedUtility::ReplaceLf(effect->description));
    UpdateFrames(row);
    Show(recommendObject.Get(), recommend);
    Show(newIconImage.Get(), ownedLevel == 0);
    SetColor(possible);
    Show(checkMarkImage.Get(), decided);
}

// An evolved skill shows a single lit star. Otherwise max_level places are shown: with a maximum
// of 5 and shownLevel 3, stars 0 to 2 are lit, backgrounds 3 and 4 are on, and star 2, the level
// on offer, blinks.
void SkillSelectButton6::UpdateStars(const KorvoMasterData::MasterSkill& row, int shownLevel, bool flash) {
    const bool evolved = row.IsEvolvedAny();
    for (int i = 0; i < maxStars; ++i) {
        engine::Image* star = At(starImages, i);
        engine::Image* background = At(starBGImages, i);
        if (evolved) {
            Show(star, i == 0);
            Light(star, i == 0);
            Show(background, false);
            continue;
        }
        Show(star, i < row.max_level);
        Show(background, i < row.max_level);
        Light(star, i <= shownLevel - 1);
        Light(background, i > shownLevel - 1);
    }
    const int blink = evolved ? 0 : shownLevel - 1;
    // A refresh that keeps the same star must not make its blink jump back to the start.
    if (!flash && blink == blinkStarIndex && blinkTween.IsActive()) return;
    blinkTween.Kill();
    // A killed blink can leave the star part way to the blink colour. Its own colour goes back
    // before star->color() is read below; otherwise restarting on the same star would store the
    // tinted colour as its own.
    if (engine::Image* previous = At(starImages, blinkStarIndex)) previous->SetColor(blinkStarColor);
    blinkStarIndex = blink;
    engine::Image* star = At(starImages, blinkStarIndex);
    if (!star) return;
    blinkStarColor = star->color();
    engine::ObjectRef<engine::Image> target(star);
    // Blends from the star's own colour to the blink colour and back, 0.5 s each way, until it is
    // killed or the linked star object goes.
    blinkTween = engine::Tween::To(
                     [target, from = blinkStarColor](float t) {
                         if (engine::Image* image = target.Get())
                             image->SetColor(engine::Color::Lerp(from, kBlinkColor, t));
                     },
                     0.0f, 1.0f, kBlinkSeconds)
                     .SetEase(engine::Ease::InSine)
                     .SetLoops(-1, engine::Tween::LoopType::Yoyo)
                     .SetLink(star->gameObject());
}

// Exactly one of the three frames applies: evolved wins over attack, and support is whatever
// remains.
void SkillSelectButton6::UpdateFrames(const KorvoMasterData::MasterSkill& row) {
    const bool evolved = row.IsEvolvedAny();
    const bool attack = !evolved && row.IsGrowthAttacking();
    const bool support = !evolved && !attack;
    Show(evolveSkillFrameImage.Get(), evolved);
    Show(attackSkillFrameImage.Get(), attack);
    Show(supprtSkillFrameImage.Get(), support);
    if (support)
        UpdateEvolutionPanel();
    else
        Show(evoPanelObject.Get(), false);
}

// Uses the manager and the player's skills unchecked: UpdateSkillButtonObjects, where this call
// chain starts, has already returned if either is null.
void SkillSelectButton6::UpdateEvolutionPanel() {
    const SkillManager* skills = SkillManager::Instance();
    const PlayerSkills* owned = GetPlayerSkills();
    KillPulses();
    evoBySupportSkillList.clear();
    // Keeps the attack skills this player can still learn, plus the first equipment skill even
    // when it is not learnable.
    for (Skill::Kind kind : skills->GetEvolveAttackSkillListBySupportSkill(skillKind))
        if (owned->IsAttackSkillLearnable(kind) || kind == owned->GetFirstEquipmentSkill())
            evoBySupportSkillList.push_back(kind);
    if (evoBySupportSkillList.empty()) {
        Show(evoPanelObject.Get(), false);
        return;
    }
    Show(evoPanelObject.Get(), true);
    // Attack skills already owned move to the front, so they survive the cut to four icons; both
    // groups keep their order. From A, B, C, D, E with only D owned, the panel shows D, A, B, C.
    std::stable_partition(evoBySupportSkillList.begin(), evoBySupportSkillList.end(),
                          [owned](Skill::Kind kind) { return owned->HasAttackSkill(kind); });
    const int shown = std::min(maxEvoIcons, static_cast<int>(evoBySupportSkillList.size()));
    for (int i = 0; i < maxEvoIcons; ++i) {
        engine::Image* icon = At(evoSkillIconImages, i);
        if (!icon) continue;
        Show(icon, i < shown);
        if (i >= shown) continue;
        const Skill::Kind kind = evoBySupportSkillList[static_cast<std::size_t>(i)];
        icon->SetSprite(skills->GetIconSkillTexture(kind));
        if (owned->HasAttackSkill(kind)) pulseTweens.push_back(SelectorTweens::StartPulse(icon->transform()));
    }
    // The frame grows by 120 for each icon shown: two icons give 116 + 240 = 356.
    if (engine::Image* frame = evoFrameImage.Get())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(frame->transform()))
            rect->SetSizeDelta(engine::Vector2(
                evoFrameBaseWidth, evoFrameBaseHeight + evoFrameIconHeight * static_cast<float>(shown)));
}

// The icons go back to scale 1 because a killed pulse can stop anywhere between 1 and 1.1.
void SkillSelectButton6::KillPulses() {
    for (engine::Tween& pulse : pulseTweens)
        pulse.Kill();
    pulseTweens.clear();
    for (const auto& icon : evoSkillIconImages)
        if (engine::Image* image = icon.Get()) image->transform()->SetLocalScale(engine::Vector3::one);
}

// Images take a flat tint, while each text is dimmed from its own template colour. The evolved
// frame is not tinted.
void SkillSelectButton6::SetColor(bool possible_) {
    const engine::Color tint = possible_ ? engine::Color::white : impossibleColor;
    Tint(iconImage.Get(), tint);
    Tint(attackSkillFrameImage.Get(), tint);
    Tint(supprtSkillFrameImage.Get(), tint);
    if (nameText)
        nameText->SetColor(possible_ ? nameTextInitialColor
                                     : CalcImpossibleColorForText(nameTextInitialColor));
    if (descriptionText)
        descriptionText->SetColor(possible_ ? descriptionTextInitialColor
                                            : CalcImpossibleColorForText(descriptionTextInitialColor));
}

engine::Color SkillSelectButton6::CalcImpossibleColorForText(engine::Color color) {
    return engine::Color(color.r * 0.5f, color.g * 0.5f, color.b * 0.5f, color.a);
}
