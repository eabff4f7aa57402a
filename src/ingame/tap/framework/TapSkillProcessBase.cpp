/*
 * Carries a cast's values from Setup to Start and ties the object's life to its caster and the
 * quest. Start subscribes to both ending events, then places and counts the object before the
 * kind's work begins. The endings set up here run through Disappear, where the destroyed and
 * counted_ flags keep the caster's count balanced, and OnDestroy drops the subscriptions, whose
 * callbacks hold this object.
 */
#include "ingame/tap/framework/TapSkillProcessBase.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/tap/framework/TapSkillManager.h"
#include "masterdata/tables/InGameConstantTables.h"

engine::Vector3 TapSkillProcessBase::PlayerPositionTrackable::GetAttackPosition(const Player& player) {
    return player.GetCenterPosition() + offset;
}

void TapSkillProcessBase::Setup(int playerId, Skill::Kind tapSkillKind, float attackPower,
                                float shieldDamageRate, engine::Vector3 position, float castAngle,
                                int timeStamp) {
    const PlayerManager* players = PlayerManager::Instance();
    isTapSkill = true;
    // Without a caster the base set-up is skipped, but the values below are still stored; ending
    // the process is left to Start.
    if (Player* caster = players ? players->GetPlayerById(playerId) : nullptr)
        PlayerSkillProcessBase::Setup(*caster, tapSkillKind, Skill::FixedTapSkillLevel);
    this->playerId = playerId;
    playerAttackPower = attackPower;
    playerShieldDamageRate = shieldDamageRate;
    initialPosition = position;
    angle = castAngle;
    startTimeStamp = timeStamp;
    const TapSkillManager* manager = TapSkillManager::Instance();
    // With no manager or no row for the kind, the fixed damage keeps its initial 0.
    if (const KorvoMasterData::MasterTapSkill* row =
            manager ? manager->FindTapSkillData(static_cast<int>(tapSkillKind)) : nullptr)
        fixedDamageValue = row->InitalFixedDamageValue();
}

void TapSkillProcessBase::Start() {
    PlayerSkillProcessBase::Start();
    if (destroyed) return;
    Player* caster = MyPlayer();
    if (!caster) {
        Disappear();
        return;
    }
    if (const ManagerHolder* holder = GetManagerHolder())
        if (GameManager* game = holder->GameManager())
            questStateSubscription_ =
                game->battleContext.currentStateEventId.Subscribe([this](QuestStateEventId state) {
                    const bool clear =
                        state == QuestStateEventId::AreaClear || state == QuestStateEventId::QuestClear;
                    if (clear && gameObject()->activeInHierarchy()) Disappear();
                });
    willSetActiveId_ = caster->OnWillSetActive.Add([this](bool active) {
        if (!active) Disappear();
    });
    transform()->SetPosition(initialPosition);
    transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    // The count and its flag are set before StartProcess, so a kind that calls Disappear from
    // inside it is uncounted correctly.
    caster->AddActiveTapSkillProcessCount();
    counted_ = true;
    destroyed = false;
    StartProcess();
}

engine::Vector3 TapSkillProcessBase::AimedPosition(float noSignDistance) const {
    // The engine's vector equality: a zero point means no sign was shown.
    if (signPosition.sqrMagnitude() >= 9.9999994e-11f) return signPosition;
    return transform()->position() + MathMisc::AngleToDirection(angle) * noSignDistance;
}

void TapSkillProcessBase::Disappear() {
    if (destroyed) return;
    // Set before the cancel, so a Disappear reached again from a task that the cancel wakes
    // returns at once.
    destroyed = true;
    // A process ended before Start counted it has counted_ false and leaves the caster's count
    // alone.
    if (Player* caster = MyPlayer(); caster && counted_) caster->ReduceActiveTapSkillProcessCount();
    counted_ = false;
    if (cancellationTokenSourceWithPlayer) cancellationTokenSourceWithPlayer->Cancel();
    engine::Destroy(gameObject());
}

void TapSkillProcessBase::OnDestroy() {
    // Both callbacks capture this, so they must be gone before the object is, whichever way it was
    // destroyed.
    questStateSubscription_.Dispose();
    if (Player* caster = MyPlayer(); caster && willSetActiveId_)
        caster->OnWillSetActive.Remove(*willSetActiveId_);
    willSetActiveId_.reset();
    PlayerSkillProcessBase::OnDestroy();
}
