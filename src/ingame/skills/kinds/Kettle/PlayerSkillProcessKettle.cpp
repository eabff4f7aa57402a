/*
 * Runs a row of following kettles through three endless tasks that Start launches on one
 * cancellation token. The first creates kettles and reads the pattern weights, the second steers
 * the row each fixed step, and the third draws a pattern and fires it from the whole row. They
 * communicate through the kettle list, the weights and the extra parameters, which the first task
 * fills and the others read, so the attack task waits until those are ready. Cancelling the token
 * ends the tasks, and OnDestroy then sends the kettles away.
 */
#include "ingame/skills/kinds/Kettle/PlayerSkillProcessKettle.h"

#include "engine/task/WhenAll.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/kinds/Kettle/AttackSkillKettle.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;

// Tells a weighted pattern from a sub-effect without values of its own, such as the pond, which
// must not enter the lottery.
bool HasVersatile(const Skill::LevelParams& params) {
    const auto* versatile = params.VersatileParams();
    return versatile && versatile->Count > 0;
}

}  // namespace

// Describes to the table which value sits at which position for both forms. The positions come
// from the same enums and constants that the code reads with, so a moved enum entry moves the
// description too.
SkillProcessTable::Entry PlayerSkillProcessKettle::TableEntry() {
    using Reader = SkillProcessTable::Reader;
    using Sub = SkillProcessTable::SubEffectPosition;
    const auto at = [](auto index) { return static_cast<int>(index); };
    const SkillProcessTable::VersatilePosition weight = {at(SubVersatileIndex::RamdomWeight), "RamdomWeight",
                                                         Reader::Rate};
    // The beam length shares its position with the evolved rapid fire's RotationSpeed:
    // PatternValueIndex is one slot whose meaning depends on the pattern.
    const SkillProcessTable::VersatilePosition length = {AttackSkillKettle::PatternValueIndex,
                                                         "MaxBeamLength", Reader::Rate};
    // The three pattern sub-effects carry a weight; the others none (the loop waits for exactly three).
    const std::vector<Sub> normal = {
        {at(SubEffectIndex::RapidFire), "RapidFire", {weight}},
        {at(SubEffectIndex::Parabora), "Parabora", {weight}},
        {.index = at(SubEffectIndex::Pond), .name = "Pond", .withoutVersatile = true},
        {at(SubEffectIndex::Injection), "Injection", {weight, length}}};
    // The pond and the arcing shot come first without weights, which leaves the weighted patterns
    // at 2, 3 and 4. PatternSubEffectIndex relies on that unbroken run.
    const std::vector<Sub> evolved = {
        {.index = at(EvolvedSubEffectIndex::Parabora), .name = "Parabora", .withoutVersatile = true},
        {.index = at(EvolvedSubEffectIndex::Pond), .name = "Pond", .withoutVersatile = true},
        {at(EvolvedSubEffectIndex::RapidFire),
         "RapidFire",
         {weight, {AttackSkillKettle::PatternValueIndex, "RotationSpeed", Reader::Rate}}},
        {at(EvolvedSubEffectIndex::Omnidirection),
         "Omnidirection",
         {weight,
          {at(AttackSkillKettle::EvolvedVersatileIndex::BulletCount), "BulletCount", Reader::Int},
          {at(AttackSkillKettle::EvolvedVersatileIndex::RotationSpeed), "RotationSpeed", Reader::Rate}}},
        {at(EvolvedSubEffectIndex::Injection), "Injection", {weight, length}}};
    return {"PlayerSkillProcessKettle",
            {{SkillDefs::Kind::Kettle, normal}, {SkillDefs::Kind::EvolvedKettle, evolved}},
            &SkillProcessTable::New<PlayerSkillProcessKettle>,
            {{at(VersatileIndex::BetweenDistance), "BetweenDistance", Reader::Rate},
             {at(VersatileIndex::DelaySecond), "DelaySecond", Reader::Rate},
             {at(VersatileIndex::AttackRadius), "AttackRadius", Reader::Rate}}};
}

PlayerSkillProcessKettle::ExtraParam PlayerSkillProcessKettle::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    // A row without versatile values keeps the zeros of the struct's defaults.
    ExtraParam param;
    if (const auto* versatile = levelParams.VersatileParams()) {
        param.BetweenDistance = versatile->RateOrZero(static_cast<int>(VersatileIndex::BetweenDistance));
        // The row gives seconds while the field counts frames at 60 a second, so 0.5 becomes 30.
        param.DelayFrame = versatile->RateOrZero(static_cast<int>(VersatileIndex::DelaySecond)) * 60.0f;
        param.AttackRadius = versatile->RateOrZero(static_cast<int>(VersatileIndex::AttackRadius));
    }
    return param;
}

void PlayerSkillProcessKettle::Start() {
    PlayerSkillProcessBase::Start();
    // Both lists are emptied before the tasks start, so that the attack task cannot count kettles
    // or weights left from earlier.
    generatedKettleList.clear();
    attackPatternWeight.clear();
    const engine::CancellationToken cancel = CancelByDestroySelfOrPlayer();
    GenerateKettleLoopAsync(cancel).Forget();
    SyncKettlePositionAsync(cancel).Forget();
    AttackAsync(cancel).Forget();
}

void PlayerSkillProcessKettle::OnDestroy() {
    PlayerSkillProcessBase::OnDestroy();
    DisappearGeneratedKettles();
    attackPatternWeight.clear();
}

void PlayerSkillProcessKettle::DisappearGeneratedKettles() {
    // References to kettles that have already gone read as null and are skipped.
    for (const engine::ObjectRef<AttackSkillKettle>& ref : generatedKettleList)
        if (AttackSkillKettle* kettle = ref.Get()) kettle->Disappear();
    generatedKettleList.clear();
}

// --- The row.

engine::Task<void> PlayerSkillProcessKettle::GenerateKettleLoopAsync(engine::CancellationToken cancel) {
    // None and 0 match no real row, so the first usable row, for example a normal one at level 1,
    // counts as a change and creates the kettles.
    Skill::Kind recordedKind = Skill::Kind::None;
    int recordedLevel = 0;
    for (;;) {
        co_await NextUnpausedPass(engine::PlayerLoopTiming::Update, cancel);
        co_await WaitUntilPossibleSkillAttackAsync(cancel);
        UpdateSkillLevelParams();
        if (levelParams) {
            // A normal row is compared by level and an evolved one by kind. Going from Kettle to
            // EvolvedKettle is therefore seen once, whatever the level, and later evolved passes
            // find the same kind and do nothing.
            const bool changed = IsNormalEvolved() ? levelParams->SkillKind() != recordedKind
                                                   : levelParams->Level() != recordedLevel;
            if (changed) {
                // Has to precede GenerateAndAddKettle, which spaces the kettles by the
                // BetweenDistance read here.
                extraParam = CreateExtraParam(*levelParams);
                attackPatternWeight.clear();
                const int last = IsNormalEvolved() ? static_cast<int>(EvolvedSubEffectIndex::Injection)
                                                   : static_cast<int>(SubEffectIndex::Injection);
                // Weights are appended in index order, and the lottery returns a position in this
                // list, so the order must agree with PatternSubEffectIndex. A normal row passes
                // over the pond at 2 and yields the weights of 0, 1 and 3. A sub-effect the row
                // may not use yet adds nothing, which leaves fewer than three weights and keeps
                // the attack task waiting.
                for (int index = 0; index <= last; ++index)
                    if (const Skill::LevelParams* sub = SubEffect(*levelParams, index);
                        sub && levelParams->CanUseSubEffectIndex(index) && HasVersatile(*sub))
                        attackPatternWeight.push_back(sub->VersatileParams()->RateOrZero(
                            static_cast<int>(SubVersatileIndex::RamdomWeight)));
                GenerateAndAddKettle();
                recordedKind = levelParams->SkillKind();
                recordedLevel = levelParams->Level();
            }
        }
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

void PlayerSkillProcessKettle::GenerateAndAddKettle() {
    const int count = levelParams->SkillNum();
    // Counts the references already held, so a rise of SkillNum from 2 to 3 lends a single new
    // kettle.
    while (static_cast<int>(generatedKettleList.size()) < count) {
        const int order = static_cast<int>(generatedKettleList.size()) + 1;
        // The step is multiplied by the order when the kettle is placed. With a
        // ForwardPositionOffset of 1.5 and a BetweenDistance of 1, the first three stand 1.5, 2
        // and 3 behind the owner.
        const float step =
            generatedKettleList.empty() ? levelParams->ForwardPositionOffset() : extraParam.BetweenDistance;
        AttackSkillKettle* kettle = GenerateKettleSingle(order, step);
        // Leaves the loop when nothing could be lent; the list would not grow, and the condition
        // would stay true for ever.
        if (!kettle) return;
        generatedKettleList.emplace_back(kettle);
    }
}

AttackSkillKettle* PlayerSkillProcessKettle::GenerateKettleSingle(int kettleOrder, float betweenDistance) {
    const Player* player = MyPlayer();
    if (!player) return nullptr;
    // Adding 180 degrees to the last move angle turns it round, so new kettles appear behind the
    // owner and not in the way ahead.
    const engine::Vector3 back = MathMisc::AngleToDirection(player->GetLastMoveAngle() + 180.0f);
    auto* kettle = LendAttackObject<AttackSkillKettle>(
        IsNormalEvolved() ? Loaded::AttackSkillEvolvedKettle : Loaded::AttackSkillKettle,
        player->GetCenterPosition() + back * (static_cast<float>(kettleOrder) * betweenDistance));
    if (!kettle) return nullptr;
    kettle->Setup(playerId, levelParams, AttackPower(), ShieldDamageRate(), kettleOrder);
    CountHits(*kettle);
    return kettle;
}

engine::Task<void> PlayerSkillProcessKettle::SyncKettlePositionAsync(engine::CancellationToken cancel) {
    for (;;) {
        // An empty row is simply polled again, because this task starts before the first kettle
        // can exist.
        if (!generatedKettleList.empty()) UpdateKettlePosition();
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

void PlayerSkillProcessKettle::UpdateKettlePosition() {
    Player* player = MyPlayer();
    if (!player || !levelParams) return;
    // The factor of 60 turns the action time into frames: a step of 1/60 second leaves the move
    // speed as it is, and one of 0.02 second multiplies it by 1.2. A step without action time
    // gives 0 and stops the row.
    const float speed = player->GetMoveSpeed() * GetActionDT() * 60.0f;
    const bool left = player->GetHorizontalDirection() == Player::HorizontalDirection::Left;
    engine::Vector3 target = player->GetCenterPosition();
    float gap = levelParams->ForwardPositionOffset();
    // Target and gap are carried from kettle to kettle. One that has gone is skipped without
    // touching either, so the next follows whatever the missing one would have followed, at the
    // same gap.
    for (const engine::ObjectRef<AttackSkillKettle>& ref : generatedKettleList) {
        AttackSkillKettle* kettle = ref.Get();
        if (!kettle) continue;
        const engine::Vector3 at = kettle->transform()->position();
        const engine::Vector3 toTarget = target - at;
        // Squared lengths are compared, which avoids a root. With a gap of 2, a distance of 3
        // gives 9 against 4 and the kettle moves; 1.5 gives 2.25 and it stands still.
        kettle->SetFollowVelocity(toTarget.sqrMagnitude() > gap * gap ? toTarget.normalized() * speed
                                                                      : engine::Vector3::zero);
        if (!IsNormalEvolved()) kettle->ReverseDirection(left, false);
        // Hands on the position read before this step's velocity takes effect, so the whole row
        // steers by positions of the same moment.
        target = at;
        gap = extraParam.BetweenDistance;
    }
}

// Kettles that have gone do not hold the row back, and an empty row counts as initialized; the
// attack task therefore checks separately that there is a kettle.
bool PlayerSkillProcessKettle::IsInitializedKettles() const {
    for (const engine::ObjectRef<AttackSkillKettle>& ref : generatedKettleList)
        if (const AttackSkillKettle* kettle = ref.Get(); kettle && !kettle->IsInitialized()) return false;
    return true;
}

// --- The volleys.

int PlayerSkillProcessKettle::PatternSubEffectIndex(int lottery) const {
    // The normal patterns are not contiguous, since the pond lies between them, so draws 0, 1 and
    // 2 need this table to become 0, 1 and 3. The evolved ones only need a shift, to 2, 3 and 4.
    // The argument must lie within 0 to 2, because the array is read unchecked.
    static constexpr int normal[] = {static_cast<int>(SubEffectIndex::RapidFire),
                                     static_cast<int>(SubEffectIndex::Parabora),
                                     static_cast<int>(SubEffectIndex::Injection)};
    return IsNormalEvolved() ? lottery + 2 : normal[lottery];
}

// Turns a cancelled attack into a normal end, so one kettle going away does not break the shared
// wait for the others. Other exceptions still pass through.
engine::Task<void> PlayerSkillProcessKettle::KettleAttackAsync(engine::Task<void> attack) {
    try {
        co_await std::move(attack);
    } catch (const engine::OperationCanceledException&) {
    }
}

engine::Task<void> PlayerSkillProcessKettle::AttackAsync(engine::CancellationToken cancel) {
    for (;;) {
        co_await NextUnpausedPass(engine::PlayerLoopTiming::Update, cancel);
        // Each condition needs to have been seen once since the wait began (one capture of them
        // all, so that the predicate fits in its function without a heap block).
        struct Seen {
            bool possible = false, anyKettle = false, initialized = false, weights = false;
        } seen;
        // The conditions are remembered separately and need not hold in the same pass: an attack
        // permitted in one pass still counts when the kettles finish initializing several passes
        // later. During a pause nothing is remembered. The captured struct lives in this
        // coroutine's frame, so it outlasts the wait.
        co_await engine::WaitUntil(
            [this, &seen] {
                if (IsPause()) return false;
                const PlayerSkillProcesser* host = SkillProcesser();
                seen.possible = seen.possible || (host && host->IsPossibleSkillAttack());
                seen.anyKettle = seen.anyKettle || !generatedKettleList.empty();
                seen.initialized = seen.initialized || IsInitializedKettles();
                seen.weights = seen.weights || attackPatternWeight.size() == MaxAttackPatternCount;
                return seen.possible && seen.anyKettle && seen.initialized && seen.weights;
            },
            cancel);
        const std::optional<int> result = IngameUtility::LotteryByWeights(attackPatternWeight);
        // The draw may yield nothing, and the row may be missing by now; both cases go on to the
        // next round without an attack.
        if (result && *result <= 2 && levelParams) {
            const int index = PatternSubEffectIndex(*result);
            if (const Skill::LevelParams* attackParams = SubEffect(*levelParams, index);
                attackParams && levelParams->CanUseSubEffectIndex(index)) {
                // The attack kind is numbered one above the draw, so draw 0 is kind 1. This holds
                // for both forms, while the sub-effect index differs between them.
                const auto kind = static_cast<AttackSkillKettle::AttackKind>(*result + 1);
                attacks.clear();
                for (const engine::ObjectRef<AttackSkillKettle>& ref : generatedKettleList)
                    if (AttackSkillKettle* kettle = ref.Get())
                        attacks.push_back(
                            KettleAttackAsync(kettle->ActivateAttackAsync(kind, attackParams, cancel)));
                const bool any = !attacks.empty();
                // The list's contents are moved into the wait, which ends when the slowest kettle
                // has finished. Clearing it afterwards puts the moved-from member back into a
                // known empty state.
                co_await engine::WhenAll(std::move(attacks));
                attacks.clear();
                // The flag is taken before the wait and guards front() against a row that was
                // empty. If the first kettle has gone in the meantime, the pointer is null and the
                // cooldown is served as after a hit; a live one reporting no target lets the next
                // round start without it.
                const AttackSkillKettle* first = any ? generatedKettleList.front().Get() : nullptr;
                if (!first || first->CurrentAttackResult() != AttackSkillKettle::AttackResult::NoTargetEnemy)
                    co_await DelayFrameByActionDeltaTime(attackParams->CoolTime(), cancel);
            }
        }
        co_await NextUnpausedPass(engine::PlayerLoopTiming::Update, cancel);
    }
}
