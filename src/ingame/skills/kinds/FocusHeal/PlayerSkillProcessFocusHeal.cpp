/*
 * Runs the focus heal for one player: it lends the light balls, answers their requests for
 * team-mates and lasers, and heals the owner meanwhile. Start reads the fixed heal value and then
 * sets off the making of the balls; OnLightBallsMade starts the self-heal loop, and
 * DestroyLightBall cancels it. Balls and lasers are set up with a pointer back to this process,
 * through which target lists, new lasers and buffs are reached. The self-heal loop depends on the
 * balls' state, as it heals only while one of them has a volley out.
 */
#include "ingame/skills/kinds/FocusHeal/PlayerSkillProcessFocusHeal.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/kinds/FocusHeal/AttackSkillFocusHeal.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/InGameConstantTables.h"

using FocusHealLoaded = IngameManagerDefs::LoadedObjects;

// The self-heal positions 7 and 8 are appended to the shared focus positions, so a new shared
// position must not take either number.
SkillProcessTable::Entry PlayerSkillProcessFocusHeal::TableEntry() {
    using Reader = SkillProcessTable::Reader;
    const auto at = [](SelfHealIndex index) { return static_cast<int>(index); };
    std::vector<SkillProcessTable::VersatilePosition> versatile = FocusVersatilePositions();
    versatile.push_back({at(SelfHealIndex::SelfHealHPRate), "SelfHealHPRate", Reader::Rate});
    versatile.push_back({at(SelfHealIndex::SelfHealHPIntervalSec), "SelfHealHPIntervalSec", Reader::Rate});
    return {"PlayerSkillProcessFocusHeal",
            {{SkillDefs::Kind::FocusHeal, {}}, {SkillDefs::Kind::EvolvedFocusHeal, {}}},
            &SkillProcessTable::New<PlayerSkillProcessFocusHeal>,
            std::move(versatile)};
}

PlayerSkillProcessFocusHeal::ExtraParam PlayerSkillProcessFocusHeal::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    ExtraParam param;
    ReadFocusParam(levelParams, param);
    // Without versatile parameters both self-heal values keep their default of 0.
    if (const auto* versatile = levelParams.VersatileParams()) {
        param.SelfHealHPRate = versatile->RateOrZero(static_cast<int>(SelfHealIndex::SelfHealHPRate));
        param.SelfHealHPIntervalSec =
            versatile->RateOrZero(static_cast<int>(SelfHealIndex::SelfHealHPIntervalSec));
    }
    return param;
}

int PlayerSkillProcessFocusHeal::ReadFixedHealValue() {
    using CommonParameter = KorvoMasterData::MasterInGameCommon::CommonParameter;
    const MasterDataManager* master = MasterDataManager::Instance();
    // The row is checked before it is read, so missing master data gives a fixed heal of 0.
    if (!master || !master->HasMasterInGameCommon(CommonParameter::SubSkill_FocusHeal_FixedHealValue))
        return 0;
    return master->GetMasterInGameCommon(CommonParameter::SubSkill_FocusHeal_FixedHealValue).ReadWhole();
}

bool PlayerSkillProcessFocusHeal::GetTargetPlayerList(engine::Vector3 centerPosition, float limitRadius,
                                                      std::vector<::Player*>& targetPlayerList) const {
    // Cleared before the manager is looked up, so a false result also leaves the caller with an
    // empty list instead of the targets of an earlier search.
    targetPlayerList.clear();
    const PlayerManager* players = PlayerManager::Instance();
    if (!players) return false;
    for (::Player* player : players->GetNearPlayers(centerPosition, limitRadius, playerId))
        if (player && !player->IsDead()) targetPlayerList.push_back(player);
    return !targetPlayerList.empty();
}

void PlayerSkillProcessFocusHeal::SortTargetPlayerListByDistance(
    engine::Vector3 basePosition, const std::vector<::Player*>& targetPlayerList,
    std::vector<::Player*>& sortedTargetPlayerList) {
    sortedTargetPlayerList = targetPlayerList;
    // Squared distances give the same order as real ones without a square root: 3 and 4 compare as
    // 9 and 16. The pointers are dereferenced unchecked, so the list must hold no null;
    // GetTargetPlayerList already drops them.
    std::sort(sortedTargetPlayerList.begin(), sortedTargetPlayerList.end(),
              [basePosition](const ::Player* a, const ::Player* b) {
                  return (a->GetCenterPosition() - basePosition).sqrMagnitude() <
                         (b->GetCenterPosition() - basePosition).sqrMagnitude();
              });
}

AttackSkillFocusHealLaser* PlayerSkillProcessFocusHeal::GenerateLaserSingle(
    ::Player& targetPlayer, engine::Vector3 initialPosition, engine::CancellationToken cancellation) {
    // Lent at the zero position; the real starting point reaches the laser through Setup, along
    // with the fixed heal value read in Start.
    auto* laser = LendAttackObject<AttackSkillFocusHealLaser>(
        IsNormalEvolved() ? FocusHealLoaded::AttackSkillEvolvedFocusHeal
                          : FocusHealLoaded::AttackSkillFocusHeal,
        engine::Vector3::zero);
    if (laser)
        laser->Setup(playerId, levelParams, initialPosition, this, &targetPlayer, fixedHealValue,
                     std::move(cancellation));
    return laser;
}

void PlayerSkillProcessFocusHeal::AddInGameBuff(::Player& targetPlayer, InGameBuffDefs::Kind inGameBuffId) {
    if (!targetPlayer.IsTargetable()) return;
    EnemyManager* enemies = EnemyManager::Instance();
    // The hit exists only to deliver the buff, hence zero damage and no element. It takes a new
    // attack id from the enemy manager, or 0 when there is none.
    targetPlayer.Damage(MyPlayer(), 0, 0.0f, 0.0f, DamageDefs::Player::Direct, ElementDefs::Type::None,
                        enemies ? enemies->GetNewEnemyAttackId() : 0, inGameBuffId,
                        static_cast<float>(HitRepeatFrame), transform()->position(), false);
}

void PlayerSkillProcessFocusHeal::CountHeal() {
    if (PlayerSkillProcesser* host = SkillProcesser()) host->CountHeal(MatchSkillKind());
}

void PlayerSkillProcessFocusHeal::Start() {
    PlayerSkillProcessBase::Start();
    // Read before the balls are requested, because every laser and the self-heal take this stored
    // value.
    fixedHealValue = ReadFixedHealValue();
    GenerateLightBallAsync(CancelByDestroySelfOrPlayer()).Forget();
}

AttackSkillFocusLightBallBase* PlayerSkillProcessFocusHeal::GenerateLightBallSingle(float positionAngle) {
    auto* ball = LendAttackObject<AttackSkillFocusHealLightBall>(
        IsNormalEvolved() ? FocusHealLoaded::AttackSkillEvolvedFocusHealLightBall
                          : FocusHealLoaded::AttackSkillFocusHealLightBall,
        engine::Vector3::zero);
    // The ball receives this process so that it can ask for targets and lasers later; null is
    // returned when nothing could be lent.
    if (ball) ball->Setup(playerId, levelParams, this, positionAngle);
    return ball;
}

void PlayerSkillProcessFocusHeal::OnLightBallsMade() {
    // A linked source gives the loop two ways to end: the process or player being destroyed, or
    // DestroyLightBall cancelling it while both still exist.
    selfHealCancellation =
        engine::CancellationTokenSource::CreateLinkedTokenSource({CancelByDestroySelfOrPlayer()});
    HealSelfPlayerHPAsync(selfHealCancellation.Token()).Forget();
}

void PlayerSkillProcessFocusHeal::DestroyLightBall() {
    // Self-healing is stopped before the base takes the balls away, since the loop inspects them.
    selfHealCancellation.Cancel();
    PlayerSkillProcessFocusBase::DestroyLightBall();
}

bool PlayerSkillProcessFocusHeal::IsAnyLaserOut() const {
    // The downcast holds because GenerateLightBallSingle makes no other kind of ball. A ball that
    // has gone yields null and is skipped.
    for (const engine::ObjectRef<AttackSkillFocusLightBallBase>& ref : LightBalls())
        if (const auto* ball = static_cast<const AttackSkillFocusHealLightBall*>(ref.Get());
            ball && ball->IsActiveFocusHealLaser())
            return true;
    return false;
}

engine::Task<void> PlayerSkillProcessFocusHeal::HealSelfPlayerHPAsync(engine::CancellationToken cancel) {
    // Parameters are read once when the loop starts, so a later change of levelParams does not
    // reach a running loop.
    const ExtraParam extra = levelParams ? CreateExtraParam(*levelParams) : ExtraParam{};
    for (;;) {
        for (;;) {
            const ::Player* owner = MyPlayer();
            // Three conditions must hold in the same pass: the owner exists, its HP differs from
            // the maximum, and some ball has a volley out. They are checked again on every fixed
            // pass until they do.
            if (owner && owner->statuses.CurrentHp() != owner->statuses.MaxHp && IsAnyLaserOut()) break;
            co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
        }
        if (::Player* owner = MyPlayer()) {
            // The amount is worked out from maximum HP, not from what is left, so it does not
            // shrink as the owner weakens.
            owner->HealHp(owner->CalcHealHpFromMaxHp(::Player::HealType::Common, owner->statuses.MaxHp,
                                                     extra.SelfHealHPRate, fixedHealValue, true),
                          playerId);
            CountHeal();
        }
        // The wait follows the heal, so the first heal comes as soon as the conditions are met,
        // and later ones are at least this interval apart. Being at full HP adds further waiting.
        co_await DelaySecondByActionDeltaTime(extra.SelfHealHPIntervalSec, cancel);
    }
}
