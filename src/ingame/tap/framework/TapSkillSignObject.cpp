/*
 * Runs the sign as two tasks that both depend on the button's state: one, begun in Setup, waits
 * for the release, and the other, begun in Start, refreshes the posture each frame. The release
 * task reads the aim, gives it to the caster, returns the borrowed shapes and destroys the object.
 * Caster and button are held as references that may become empty, so each use checks them first.
 */
#include "ingame/tap/framework/TapSkillSignObject.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/Coordinate.h"
#include "ingame/core/InGameColors.h"
#include "ingame/core/ui/SlideableButtonObject.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "masterdata/tables/InGameConstantTables.h"

namespace {

const InGameColors* TapSignPalette() {
    const IngameManagerBase* manager = IngameManagerBase::Instance();
    return manager ? manager->inGameColros().get() : nullptr;
}

}  // namespace

TapSkillSignObject::GuideColors TapSkillSignObject::AttackGuideColors() {
    const InGameColors* palette = TapSignPalette();
    // Without a palette, the three colours stay unset rather than becoming black or transparent.
    if (!palette) return {};
    return {palette->TapSkillAttackGuideBase, palette->TapSkillAttackGuideTimeLimit,
            palette->TapSkillAttackGuideLine};
}

TapSkillSignObject::GuideColors TapSkillSignObject::HealGuideColors() {
    const InGameColors* palette = TapSignPalette();
    if (!palette) return {};
    return {palette->TapSkillHealGuideBase, palette->TapSkillHealGuideTimeLimit,
            palette->TapSkillHealGuideLine};
}

TapSkillSignObject::TapSkillSignObject() = default;
TapSkillSignObject::~TapSkillSignObject() = default;

void TapSkillSignObject::Setup(Player& caster, SlideableButtonObject& slideButtonObject, float angle,
                               const KorvoMasterData::MasterTapSkill& row) {
    player = engine::ObjectRef<Player>(&caster);
    button = engine::ObjectRef<SlideableButtonObject>(&slideButtonObject);
    initialAngle = angle;
    masterTapSkill = &row;
    // A caster without this component leaves levelParams null, so kinds must check LevelParams
    // before reading it.
    if (PlayerSkillProcesser* host = caster.gameObject()->GetComponent<PlayerSkillProcesser>())
        levelParams = host->GetLevelParams(row.Id(), Skill::FixedTapSkillLevel);
    ObserveButtonDown().Forget();
}

Player* TapSkillSignObject::GetPlayer() const {
    return player.Get();
}

SlideableButtonObject* TapSkillSignObject::GetButton() const {
    return button.Get();
}

float TapSkillSignObject::CurrentAim() const {
    const SlideableButtonObject* held = button.Get();
    // With an initial angle of 90 and a drag at 30, a slide gives 30 and a plain hold gives 90. A
    // button that no longer exists also gives 90.
    return held && held->IsSlide() ? held->TouchAngle() : initialAngle;
}

bool TapSkillSignObject::IsButtonDown() const {
    // A lost button counts as released, which ends both tasks instead of leaving the sign up for
    // good.
    const SlideableButtonObject* held = button.Get();
    return held && held->IsButtonDown();
}

float TapSkillSignObject::CalcDistanceToWall(engine::Vector3 startPosition, float angle) {
    return (IngameUtility::Coordinate::CalcWallHitPosition(startPosition, angle) - startPosition).magnitude();
}

void TapSkillSignObject::Start() {
    if (const Player* caster = player.Get()) {
        transform()->SetPosition(caster->GetCenterPosition());
        transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, CurrentAim()));
    }
    // StartSign comes before the loop, so the shapes a kind takes there exist by its first
    // UpdatePosture.
    StartSign();
    PostureLoop().Forget();
}

engine::Task<void> TapSkillSignObject::PostureLoop() {
    while (IsButtonDown()) {
        UpdatePosture();
        co_await engine::Yield(engine::PlayerLoopTiming::Update);
    }
}

engine::Task<void> TapSkillSignObject::ObserveButtonDown() {
    co_await engine::WaitUntil([this] { return !IsButtonDown(); }, engine::PlayerLoopTiming::Update);
    // The aim is read once more here, after the release, so the caster gets the value at that
    // moment and not the one last drawn.
    if (Player* caster = player.Get()) caster->SetTapSkillAngle(CurrentAim());
    // The shapes go back before the object is destroyed; OnDestroy covers a sign that is removed
    // without a release.
    signs_.ReturnSigns();
    engine::Destroy(gameObject());
}

void TapSkillSignObject::OnDestroy() {
    // Without the in-game manager (the scene going) the pool destroys what it lent instead.
    if (signs_.Pool())
        signs_.ReturnSigns();
    else
        signs_.Dispose();
}
