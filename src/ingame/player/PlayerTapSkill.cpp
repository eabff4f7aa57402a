// The player's tap skill: its stocker, the press with its 60-frame start, the aim and the aiming
// sign, the start through the tap library's casting slot, and the clears that drop a pending start.
#include <stdexcept>
#include <string>

#include "core/singletons/Installed.h"
#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "ingame/core/ChargeStocker.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/PlayerSounds.h"
#include "ingame/player/buffs/PlayerBuffParams.h"
#include "ingame/player/hud/OtherPlayerDirectionArrow.h"
#include "masterdata/tables/InGameConstantTables.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

namespace {

constexpr const char* kTapSkillTag = "[TapSkill] ";

// May return null when no caster is installed, so callers test the result before using it.
ITapSkillCaster* Caster() {
    return Installed<ITapSkillCaster>::Get();
}

}  // namespace

const std::map<SkillDefs::Kind, std::string_view>& Player::TapSkillTypesByKind() {
    // A static empty map, because the function returns a reference that must outlive the call even
    // without a caster.
    static const std::map<SkillDefs::Kind, std::string_view> none;
    const ITapSkillCaster* caster = Caster();
    return caster ? caster->TapSkillTypesByKind() : none;
}

// Rebuilds the tap-skill state from nothing. The clearing comes before the master row is tested,
// so a player without a tap skill ends with no stocker, and OnTapSkillButton then refuses the
// press.
void Player::SetupTapSkillChargeStocker() {
    tapSkillChargeStocker.reset();
    activeTapSkillProcessCount = 0;
    TapSkillCount = 0;
    tapSkillSlowTimer = tapSkillSlowSpeed = tapSkillStartTime = 0.0f;
    tapSkillButtonAngle.reset();
    tapSkillSignPosition = engine::Vector3::zero;
    if (!masterTapSkill) return;
    const int stockUp = buffParams ? buffParams->CalculatedTapSkillStockUpValue() : 0;
    try {
        tapSkillChargeStocker =
            std::make_unique<ChargeStocker>(masterTapSkill->charge_stock + stockUp, 0, 1.0f, 0.0f,
                                            CalcTapSkillChargeSpeed(), IsCurrentPlayer(), false);
    } catch (const std::invalid_argument& error) {
        // The stocker's own message does not know the row, so the id is put in front and the bad
        // master data can be found.
        throw std::invalid_argument("master_tap_skills row " + std::to_string(masterTapSkill->id) + ": " +
                                    error.what());
    }
}

void Player::SetTapSkillStockByTutorial(int maxStock, int initialStock, float maxEnergy, float initialEnergy,
                                        float chargeSpeed, bool fixedChargeSpeed) {
    if (tapSkillChargeStocker)
        tapSkillChargeStocker->OverrideParams(maxStock, initialStock, maxEnergy, initialEnergy, chargeSpeed,
                                              fixedChargeSpeed);
}

void Player::ObserveAreaChanging() {
    if (const ManagerHolder* holder = GetManagerHolder())
        if (GameManager* game = holder->GameManager())
            areaChangingSubscription_ =
                game->battleContext.currentStateEventId.Subscribe([this](QuestStateEventId state) {
                    // A start still counting down when the area or quest is cleared is dropped, so
                    // it does not cast afterwards.
                    if (state == QuestStateEventId::AreaClear || state == QuestStateEventId::QuestClear)
                        DropTapSkillStart();
                });
    // The player owns the list: the listener goes with it.
    OnWillSetActive.Add([this](bool active) {
        if (!active) DropTapSkillStart();
    });
}

// The stock is taken in StartTapSkill, not at the press, so a start dropped here costs none.
// TapSkillCount keeps the press.
void Player::DropTapSkillStart() {
    tapSkillStartTime = 0.0f;
    activeTapSkillProcessCount = 0;
}

void Player::ReduceActiveTapSkillProcessCount() {
    // DropTapSkillStart may already have set the count to 0; a reduction that arrives later must
    // not take it below that.
    if (activeTapSkillProcessCount > 0) --activeTapSkillProcessCount;
}

void Player::OnTapButtonDown(TapButtonKind buttonKind) {
    // The angle of an earlier slide is forgotten at a new press. If no new one is set,
    // StartTapSkill falls back on the last move angle.
    if (buttonKind == TapButtonKind::TapSKill) tapSkillButtonAngle.reset();
}

void Player::OnTapSkillButton(bool byAi) {
    // The stock stays unspent during the start frames, so the IsTapSkillStarting test is what
    // stops a second press from restarting the countdown.
    if (!tapSkillChargeStocker || tapSkillChargeStocker->CurrentStock() < 1 || IsTapSkillStarting()) return;
    // For a row that prohibits duplicate launches, a press is refused until the count of active
    // processes is back at 0.
    if (masterTapSkill && masterTapSkill->ProhibitDuplicateLaunch() && activeTapSkillProcessCount >= 1)
        return;
    if (IsCurrentActor())
        if (ITapSkillCaster* caster = Caster()) caster->StartTapSkillCutIn(PlayerId);
    if (!byAi) SwitchToUserControl(true);
    // Nothing is cast yet: TapSkillProgress counts this time down and then calls StartTapSkill.
    tapSkillStartTime = TapSkillStartFrames;
    ++TapSkillCount;
    if (const auto* audio = KorvoAudioDefinition::AudioManager::Instance())
        PlayPlayerVoice(audio->GetTapSkillActivateVoiceKind(CharacterId));
    if (buffParams) buffParams->OnTapSkill();
}

// Shows the aiming sign at the start of a long push. The duplicate-launch rule is the same as for
// the press, but the stock is not tested here.
void Player::OnLongPushTapSkillButton(LongPushStatus status) {
    if (status != LongPushStatus::Start || !masterTapSkill) return;
    if (masterTapSkill->ProhibitDuplicateLaunch() && activeTapSkillProcessCount >= 1) return;
    ITapSkillCaster* caster = Caster();
    SlideableButtonObject* button = tapSkillButton.Get();
    if (!caster || !button || !caster->HasSign(masterTapSkill->Id())) return;
    caster->ShowSign(*this, *button, GetLastMoveAngle(), *masterTapSkill);
}

void Player::TapSkillProgress() {
    // Charging comes before the early return, so it goes on whether or not a start is pending.
    ChargeTapSkillEnergy();
    const float dt = GetActionDT();
    tapSkillSlowTimer = std::max(0.0f, tapSkillSlowTimer - dt);
    if (!IsTapSkillStarting()) return;
    // With a delta of 1, a start of 60 frames casts on the 60th call. A delta of 0 holds the
    // countdown where it is.
    tapSkillStartTime -= dt;
    if (tapSkillStartTime <= 0.0f) {
        // The timer is put back to exactly 0 before the cast, since the last step may have taken
        // it below.
        tapSkillStartTime = 0.0f;
        StartTapSkill();
    }
}

void Player::StartTapSkill() {
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    ITapSkillCaster::Cast cast;
    cast.playerId = PlayerId;
    cast.kind = TapSkillKind();
    cast.startTimeStamp = photon ? photon->GetPhotonServerTimeStamp() : 0;
    // A slide of the button decides the direction; without one it is the last move angle. The heal
    // angle starts out the same and differs only for a local NPC.
    cast.angle = tapSkillButtonAngle.value_or(GetLastMoveAngle());
    cast.healAngle = cast.angle;
    if (IsLocalNPCControl() && npcProcesser_) {
        cast.angle = npcProcesser_->GetTapSkillTargetAngle();
        const int target = npcProcesser_->GetTapSkillTargetPlayerID();
        const PlayerManager* manager = PlayerManager::Instance();
        const Player* targetPlayer = manager && target != 0 ? manager->GetPlayerById(target) : nullptr;
        // Target id 0 means no target and gives the last move angle. A target that is found gives
        // the angle from centre to centre, and an id that finds no player keeps the NPC's attack
        // angle.
        cast.healAngle = target == 0 ? GetLastMoveAngle()
                         : targetPlayer
                             ? MathMisc::CalcAngle(GetCenterPosition(), targetPlayer->GetCenterPosition())
                             : cast.angle;
    }
    // For another player who is off screen, the direction arrow shows that a tap skill was cast.
    if (!IsCurrentPlayer())
        if (OtherPlayerDirectionArrow* arrow = otherPlayerDirectionArrow.Get();
            arrow && !arrow->IsInScreenOtherPlayer())
            arrow->PlayTapSkillEffect();
    cast.attackPower = CalculatedAttackPower;
    cast.shieldDamageRate = CalculatedShieldDamageRateForAttackSkill;
    cast.centre = GetCenterPosition();
    cast.signPosition = tapSkillSignPosition;
    // Kind None is stopped before it reaches the caster, and the log line is written only when the
    // caster reports that a process started.
    if (ITapSkillCaster* caster = Caster();
        caster && cast.kind != SkillDefs::Kind::None && caster->StartTapSkillProcess(cast))
        engine::Debug::Log(kTapSkillTag + std::string("Player ") + std::to_string(PlayerId) + " cast " +
                           NameOf(cast.kind) + " " + std::to_string(static_cast<int>(cast.kind)) +
                           " at frame " + std::to_string(engine::Time::frameCount()));
    // Every kind, one without a class too: the slow-down, the stock and the sign's point.
    tapSkillSlowTimer = masterTapSkill ? masterTapSkill->SlowFrame() : 0.0f;
    tapSkillSlowSpeed = masterTapSkill ? masterTapSkill->SlowSpeedRate() : 0.0f;
    if (tapSkillChargeStocker) tapSkillChargeStocker->UseStock();
    // Cleared after the cast has copied it, so the next cast does not reuse this point.
    tapSkillSignPosition = engine::Vector3::zero;
}
