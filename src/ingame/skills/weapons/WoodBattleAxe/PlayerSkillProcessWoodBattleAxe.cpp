/*
 * Runs the axe as coroutines started side by side: one swings, and on the evolved axe three more
 * fill a stock of leaves, turn it round the owner and shoot from it. The leaf loops work together
 * only through leafQueue, whose front is the oldest leaf. A stocked leaf can go back to its pool
 * between two frames, so the loops prune the queue with ForgetLostLeaves before they count, wait
 * on or shoot from it. The waits carry a token tied to this process and the player, which is what
 * stops the endless loops.
 */
#include "ingame/skills/weapons/WoodBattleAxe/PlayerSkillProcessWoodBattleAxe.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "engine/math/Random.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillCommonEffect.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/weapons/WoodBattleAxe/EquipmentSkillWoodBattleAxeAttack.h"
#include "ingame/skills/weapons/WoodBattleAxe/EquipmentSkillWoodBattleAxeLeafAttack.h"
#include "ingame/skills/weapons/WoodBattleAxe/EquipmentSkillWoodBattleAxeStockLeaf.h"

namespace {

using AxeLoaded = IngameManagerDefs::LoadedObjects;
using AxeLeaf = EquipmentSkillWoodBattleAxeStockLeaf;

// Turns a delay held in seconds into the frames that the waits count: 0.5 becomes 30.
constexpr float kAxeFramesPerSecond = 60.0f;

// The wind rides on the owner's position, mirrored.
class WindOnOwner final : public AttackPlayerPositionTrackable, public AttackPlayerRotationTrackable {
  public:
    engine::Vector3 GetAttackPosition(const Player& player) override {
        return player.transform()->position();
    }
    // The player is ignored: the half turn about y stays the same whichever way the owner faces.
    engine::Quaternion GetAttackRotation(const Player&) override {
        return engine::Quaternion::Euler(0.0f, 180.0f, 0.0f);
    }
};

template <class Index>
constexpr int AxeIndex(Index index) {
    return static_cast<int>(index);
}

// A row without versatile parameters reads as 0, so callers need no null test. For the attack
// range, 0 rejects any target that is not exactly on the owner's centre.
float AxeRate(const Skill::LevelParams& row, PlayerSkillProcessWoodBattleAxe::VersatileIndex index) {
    const auto* versatile = row.VersatileParams();
    return versatile ? versatile->RateOrZero(AxeIndex(index)) : 0.0f;
}

}  // namespace

// Tells the table which sub-effect rows each axe has and how each versatile position is read. The
// readers have to agree with the code below: Int where it calls IntOrZero, Rate where it calls
// RateOrZero, and RateFrames for the delay that is multiplied into frames.
SkillProcessTable::Entry PlayerSkillProcessWoodBattleAxe::TableEntry() {
    using Sub = SubEffectIndex;
    using V = VersatileIndex;
    using Reader = SkillProcessTable::Reader;
    const std::vector<SkillProcessTable::VersatilePosition> shot = {
        {AxeIndex(V::LeafAttackRange), "LeafAttackRange", Reader::Rate},
        {AxeIndex(V::LeafAttackDelaySec), "LeafAttackDelaySec", Reader::RateFrames}};
    std::vector<SkillProcessTable::VersatilePosition> leaf = {
        {AxeIndex(V::LeafStackNum), "LeafStackNum", Reader::Int},
        {AxeIndex(V::DifferentColorLeafProbability), "DifferentColorLeafProbability", Reader::Rate},
        {AxeIndex(V::WindScale), "WindScale", Reader::Rate},
        {AxeIndex(V::StackLeafScale), "StackLeafScale", Reader::Rate},
        {AxeIndex(V::LeafRollingSpeed), "LeafRollingSpeed", Reader::Rate}};
    // The leaf row is also the shot row of a normal leaf, so it carries the range and delay
    // besides its own five positions.
    leaf.insert(leaf.end(), shot.begin(), shot.end());
    return {"PlayerSkillProcessWoodBattleAxe",
            {{SkillDefs::Kind::WoodBattleAxe, {{AxeIndex(Sub::Leaf), "Shockwave"}}},
             {SkillDefs::Kind::EvolvedWoodBattleAxe,
              {{AxeIndex(Sub::Leaf), "Leaf", leaf},
               {AxeIndex(Sub::DifferentColorLeaf), "DifferentColorLeaf", shot},
               {AxeIndex(Sub::GodsRareDifferentColorLeaf), "GodsRareDifferentColorLeaf", shot}}}},
            &SkillProcessTable::New<PlayerSkillProcessWoodBattleAxe>,
            {{AxeIndex(V::SlashEffectStartDelay), "SlashEffectStartDelay", Reader::Int}}};
}

PlayerSkillProcessWoodBattleAxe::ExtraParam PlayerSkillProcessWoodBattleAxe::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    const auto* versatile = levelParams.VersatileParams();
    if (!versatile) return {};
    // The braces fill ExtraParam by position, so this order has to follow the order of its fields.
    // A main row and a leaf row fill different positions; the caller should use just the fields
    // that belong to the row it passed.
    return {static_cast<float>(versatile->IntOrZero(AxeIndex(VersatileIndex::SlashEffectStartDelay))),
            versatile->IntOrZero(AxeIndex(VersatileIndex::LeafStackNum)),
            versatile->RateOrZero(AxeIndex(VersatileIndex::DifferentColorLeafProbability)),
            versatile->RateOrZero(AxeIndex(VersatileIndex::WindScale)),
            versatile->RateOrZero(AxeIndex(VersatileIndex::StackLeafScale))};
}

// This buff only allows the different colour, which then still depends on the draw in StockLeaf;
// the gods-rare buff gives it without a draw.
bool PlayerSkillProcessWoodBattleAxe::IsEffectiveRarityBuff_LegendRare() const {
    const Player* owner = MyPlayer();
    return owner &&
           owner->IsEffectiveBuffSkill(BuffSkillEffectMode::DifferentColorLeavesForEvolvedLeafMachinegun);
}

bool PlayerSkillProcessWoodBattleAxe::IsEffectiveRarityBuff_GodsRare() const {
    const Player* owner = MyPlayer();
    return owner && owner->IsEffectiveBuffSkill(BuffSkillEffectMode::GodsRareForEvolvedBattleAxe);
}

// Looks the row up from the current levelParams at each call, so a loop that asks again each round
// follows a change of level. The result is null when there is no main row yet.
const Skill::LevelParams* PlayerSkillProcessWoodBattleAxe::LeafRow(SubEffectIndex index) const {
    return levelParams ? SubEffect(*levelParams, AxeIndex(index)) : nullptr;
}

const Skill::LevelParams* PlayerSkillProcessWoodBattleAxe::GetLeafLevelParams() const {
    if (leafQueue.empty()) return nullptr;
    if (!leafQueue.front().different) return LeafRow(SubEffectIndex::Leaf);
    // The buff is tested when the shot is prepared, not when the leaf was stocked, so a leaf
    // stocked under one buff can be shot with the other buff's row.
    return LeafRow(IsEffectiveRarityBuff_GodsRare() ? SubEffectIndex::GodsRareDifferentColorLeaf
                                                    : SubEffectIndex::DifferentColorLeaf);
}

EquipmentSkillWoodBattleAxeStockLeaf* PlayerSkillProcessWoodBattleAxe::LeafAt(int index) const {
    // A bad index throws std::out_of_range, a negative one too, since the cast makes it huge. The
    // returned pointer can still be null if the leaf object is gone.
    return leafQueue.at(static_cast<std::size_t>(index)).leaf.Get();
}

bool PlayerSkillProcessWoodBattleAxe::IsDifferentColorLeafAt(int index) const {
    return leafQueue.at(static_cast<std::size_t>(index)).different;
}

AttackSkillCommonEffect* PlayerSkillProcessWoodBattleAxe::WindEffect() const {
    return windEffectInstance.Get();
}

void PlayerSkillProcessWoodBattleAxe::Start() {
    PlayerSkillProcessBase::Start();
    GeneraterSlashLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
    // The kind is tested once, here: a process that starts as the normal axe runs no leaf loops.
    if (!IsNormalEvolved()) return;
    LeafRollingAsync(CancelByDestroySelfOrPlayer()).Forget();
    GeneraterLeafLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
    AttackLeafLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

void PlayerSkillProcessWoodBattleAxe::OnDestroy() {
    PlayerSkillProcessBase::OnDestroy();
    // A wind already released is left alone; a live one has to be ended here, as no other method
    // of this class does it.
    if (AttackSkillCommonEffect* wind = windEffectInstance.Get(); wind && !wind->IsReleased())
        wind->Disappear();
    windEffectInstance = {};
}

void PlayerSkillProcessWoodBattleAxe::ForgetLostLeaves() {
    // A live reference is not proof enough, because pooled objects are used again. A leaf stocked
    // with uid 12 and now carrying 15 serves another use; kept in the queue, it would be moved or
    // ended by the wrong owner. The remaining leaves keep their order, so the front stays the
    // oldest.
    std::erase_if(leafQueue, [](const StockedLeaf& stocked) {
        const AxeLeaf* leaf = stocked.leaf.Get();
        return !leaf || leaf->IsReleased() || leaf->attackInstanceUid != stocked.attackInstanceUid;
    });
}

// Each swing costs its start delay plus the repeat time. With SkillNum 3, delay 5, repeat 20 and
// cool time 60, the motions start at frames 0, 25 and 50, the slashes come at 5, 30 and 55, the
// last repeat wait ends at 75 and the cool time at 135.
engine::Task<void> PlayerSkillProcessWoodBattleAxe::GeneraterSlashLoopAsync(
    engine::CancellationToken cancel) {
    for (;;) {
        const Skill::LevelParams* params = co_await BeginCycleAsync(cancel);
        if (!params) co_return;
        PlaySound(IsNormalEvolved() ? SoundKind::EquipmentSkill_EvolvedBattleAxe_SwingAxe
                                    : SoundKind::EquipmentSkill_BattleAxe_SwingAxe);
        const ExtraParam extra = CreateExtraParam(*params);
        for (int i = 0; i < params->SkillNum(); ++i) {
            Player* owner = MyPlayer();
            if (!owner) co_return;
            owner->PlayAttackAnimation();
            co_await DelayFrameByActionDeltaTime(extra.SlashEffectStartDelay, cancel);
            // The player is fetched again because it may have gone during the delay. The angle is
            // read only now, so a turn made during the motion still aims the slash.
            if (const Player* swinging = MyPlayer()) GenerateSlash(*params, swinging->GetLastMoveAngle());
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}

void PlayerSkillProcessWoodBattleAxe::GenerateSlash(const Skill::LevelParams& params, float angle) {
    const Player* owner = MyPlayer();
    if (!owner) return;
    const AxeLoaded kind = params.SkillKind() == SkillDefs::Kind::WoodBattleAxe
                               ? AxeLoaded::ESWoodBattleAxeAttack
                               : AxeLoaded::ESEWoodBattleAxeAttack;
    const engine::Vector3 position =
        owner->GetCenterPosition() + MathMisc::AngleToDirection(angle) * params.ForwardPositionOffset();
    // When no object can be lent, this swing is skipped and the cycle's timing stays as it was.
    if (auto* swing = LendAttackObject<EquipmentSkillWoodBattleAxeAttack>(kind, position)) {
        swing->Setup(playerId, SkillProcesser(), &params, angle, owner->GetHorizontalDirection(),
                     SubEffect(params, AxeIndex(SubEffectIndex::Leaf)), IsNormalEvolved());
        CountHits(*swing);
    }
}

engine::Task<void> PlayerSkillProcessWoodBattleAxe::GeneraterLeafLoopAsync(engine::CancellationToken cancel) {
    for (bool first = true;; first = false) {
        // Fetched anew each round, so capacity and repeat time follow the current level. Without a
        // leaf row the stocking ends for good.
        const Skill::LevelParams* row = LeafRow(SubEffectIndex::Leaf);
        if (!row) co_return;
        const ExtraParam extra = CreateExtraParam(*row);
        // The wind needs the leaf row's scale, so it is made here in the first round rather than
        // in Start; later rounds must not add a second one.
        if (first) GenerateWind(extra);
        ForgetLostLeaves();
        const int capacity = row->SkillNum();
        const int stocked = LeafCount();
        // Lost leaves are dropped first, or they would keep their places. With room for 6, 5 in
        // stock and LeafStackNum 3, one leaf is added; a stock at or above capacity adds none,
        // never a negative number.
        const int add = stocked < capacity ? std::min(capacity - stocked, extra.LeafStackNum) : 0;
        for (int i = 0; i < add; ++i)
            StockLeaf(extra);
        if (add > 0) PlayLeafStockSoundByColor();
        co_await DelayFrameByActionDeltaTime(row->RepeatTime(), cancel);
    }
}

void PlayerSkillProcessWoodBattleAxe::GenerateWind(const ExtraParam& extra) {
    const Player* owner = MyPlayer();
    if (!owner || !levelParams) return;
    auto* wind = LendAttackObject<AttackSkillCommonEffect>(AxeLoaded::ESEWoodBattleAxeWind,
                                                           owner->transform()->position());
    if (!wind) return;
    wind->Setup(playerId, levelParams, extra.WindScale, 0.0f, false, true);
    // One object answers for both position and rotation, so both fields get the same shared
    // pointer.
    auto onOwner = std::make_shared<WindOnOwner>();
    wind->positionTrackable = onOwner;
    wind->rotationTrackable = onOwner;
    windEffectInstance = engine::ObjectRef<AttackSkillCommonEffect>(wind);
}

void PlayerSkillProcessWoodBattleAxe::StockLeaf(const ExtraParam& extra) {
    Player* owner = MyPlayer();
    if (!owner || !levelParams) return;
    // The draw starts just above 0 so that a probability of 0 can never pass the r <= probability
    // test. With 0.25, a draw of 0.2 gives the different colour, provided the legend-rare buff is
    // on.
    const float r = engine::Random::Range(0.0001f, 1.0f);
    const bool different = IsEffectiveRarityBuff_GodsRare() ||
                           (r <= extra.DifferentColorLeafProbability && IsEffectiveRarityBuff_LegendRare());
    const AxeLoaded kind =
        different ? AxeLoaded::ESEWoodBattleAxeDifferentColorLeaf : AxeLoaded::ESEWoodBattleAxeLeaf;
    auto* leaf = LendAttackObject<AxeLeaf>(kind, owner->GetCenterPosition());
    if (!leaf) return;
    leaf->Setup(playerId, levelParams, owner->transform(), extra.StackLeafScale);
    CountHits(*leaf);
    // New leaves join at the back. The uid stored with the leaf is what ForgetLostLeaves compares
    // later to see whether it is still the same use.
    leafQueue.push_back({different, engine::ObjectRef<AxeLeaf>(leaf), leaf->attackInstanceUid});
}

void PlayerSkillProcessWoodBattleAxe::PlayLeafStockSoundByColor() {
    const Player* owner = MyPlayer();
    // Stocking is heard only when the owner is the current player.
    if (owner && owner->IsCurrentPlayer())
        if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
            audio->PlayOneShotInGamePlayerSound(SoundKind::EquipmentSkill_EvolvedBattleAxe_StockLeaf);
}

engine::Task<void> PlayerSkillProcessWoodBattleAxe::LeafRollingAsync(engine::CancellationToken cancel) {
    const Skill::LevelParams* row = LeafRow(SubEffectIndex::Leaf);
    if (!row) co_return;
    float angle = 0.0f;
    const float speed = AxeRate(*row, VersatileIndex::LeafRollingSpeed);
    for (;;) {
        ForgetLostLeaves();
        // With nothing to turn the loop sleeps, and the angle goes on from where it stood when a
        // leaf arrives.
        if (leafQueue.empty()) co_await engine::WaitUntil([this] { return !leafQueue.empty(); }, cancel);
        const Player* owner = MyPlayer();
        const float dt = GetActionDT();
        const bool left = owner && owner->GetHorizontalDirection() == Player::HorizontalDirection::Left;
        // Facing left adds to the angle and facing right takes from it, so turning round reverses
        // the circling from the present angle without a jump.
        angle += left ? dt * speed : -dt * speed;
        if (owner && !leafQueue.empty()) {
            const float radius = row->RangeRate();
            // Spacing follows the present count: four leaves stand 90 degrees apart, and once one
            // is shot the other three spread to 120. With an angle of 10, the third of four stands
            // at 190. The empty test above keeps this from dividing by zero.
            const float step = 360.0f / static_cast<float>(leafQueue.size());
            const engine::Vector3 centre = owner->GetCenterPosition();
            for (std::size_t i = 0; i < leafQueue.size(); ++i)
                if (AxeLeaf* leaf = leafQueue[i].leaf.Get())
                    leaf->UpdatePosition(
                        centre + MathMisc::AngleToDirection(step * static_cast<float>(i) + angle) * radius);
        }
        co_await engine::NextFrame(cancel);
    }
}

engine::Task<void> PlayerSkillProcessWoodBattleAxe::AttackLeafLoopAsync(engine::CancellationToken cancel) {
    for (;;) {
        // Each wait completes when its own condition is first seen.
        struct Seen {
            bool possible = false;
            bool stocked = false;
        } seen;
        // The conditions latch separately: if an attack is possible at frame 1 and the first leaf
        // comes at frame 40, the wait ends at 40 even if an attack is no longer possible then. The
        // lambda may hold seen by reference because a coroutine's locals live on while it is
        // suspended.
        co_await engine::WaitUntil(
            [this, &seen] {
                const PlayerSkillProcesser* host = SkillProcesser();
                seen.possible = seen.possible || (host && host->IsPossibleSkillAttack() && !IsPause());
                ForgetLostLeaves();
                seen.stocked = seen.stocked || !leafQueue.empty();
                return seen.possible && seen.stocked;
            },
            cancel);
        const Skill::LevelParams* row = GetLeafLevelParams();
        if (!row) {
            // Both conditions may already hold at the next wait, so without giving up a frame here
            // a missing row could keep the loop spinning.
            co_await engine::NextFrame(cancel);
            continue;
        }
        co_await DelayFrameByActionDeltaTime(
            AxeRate(*row, VersatileIndex::LeafAttackDelaySec) * kAxeFramesPerSecond, cancel);
        const MapManager* maps = MapManager::Instance();
        const MapObject* map = maps ? maps->GetCurrentMapObject() : nullptr;
        const Player* owner = MyPlayer();
        ForgetLostLeaves();
        // A failed check returns to the top, where the row is chosen again and the delay is served
        // again before the next try; the cool time follows only a real shot.
        if (!map || !owner || leafQueue.empty()) continue;
        const EnemyObject* nearest =
            map->GetMostNearObject(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false,
                                   transform()->position(), 0.0f, false);
        if (!nearest) continue;
        const engine::Vector3 target = nearest->GetCenterPosition();
        // The range is measured between the centres of the owner and the enemy, not from the leaf
        // that will fly.
        if ((target - owner->GetCenterPosition()).magnitude() >
            AxeRate(*row, VersatileIndex::LeafAttackRange))
            continue;
        PlaySound(SoundKind::EquipmentSkill_EvolvedBattleAxe_ShootLeaf);
        ShootLeaf(*row, target);
        // The cool time comes from the leaf row, also after a different-colour leaf whose shot
        // used another row.
        if (const Skill::LevelParams* leafRow = LeafRow(SubEffectIndex::Leaf))
            co_await DelayFrameByActionDeltaTime(leafRow->CoolTime(), cancel);
    }
}

void PlayerSkillProcessWoodBattleAxe::ShootLeaf(const Skill::LevelParams& row, engine::Vector3 target) {
    // The caller has to make sure the queue is not empty, as front on an empty deque is undefined.
    // Taking the entry out first also stops the rolling loop from placing this leaf and closes the
    // gap among the others.
    const StockedLeaf oldest = leafQueue.front();
    leafQueue.pop_front();
    AxeLeaf* leaf = oldest.leaf.Get();
    if (!leaf) return;
    const engine::Vector3 from = leaf->GetPosition();
    // Aimed from the leaf's own place on the circle, since an angle taken from the owner would
    // miss by the leaf's offset.
    const float angle = MathMisc::CalcAngle(from, target);
    const AxeLoaded kind = oldest.different ? AxeLoaded::ESEWoodBattleAxeDifferentColorLeafAttack
                                            : AxeLoaded::ESEWoodBattleAxeLeafAttack;
    if (auto* shot = LendAttackObject<EquipmentSkillWoodBattleAxeLeafAttack>(
            kind, from + MathMisc::AngleToDirection(angle) * row.ForwardPositionOffset())) {
        // A normal leaf is set to end at walls, a different-colour one is not.
        shot->Setup(playerId, &row, AttackPower(), ShieldDamageRate(), angle, !oldest.different, nullptr);
        CountHits(*shot);
    }
    // Ends the stocked leaf even when no shot could be lent: it has left the queue, so nothing
    // here would move or end it any more.
    leaf->Disappear();
}
