/*
 * Turns the partner AI's script rows into records and walks them to choose the next action. The
 * parser converts the enabled rows and can separately report bad values in a group. A table of
 * small functions judges one condition field at a time, mostly from the Situation snapshot, which
 * must be filled beforehand. The sequencer resumes where its last call stopped and visits records
 * until one whose conditions all hold yields an action, then returns a cached ActionSequence set
 * up from that record. Until SetActorAIScriptRecord has loaded a non-empty list,
 * GetNextActionSequence returns null.
 */
#include "ai/script/ActorAIScript.h"

#include <cmath>
#include <set>
#include <string>

#include "engine/math/Random.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/tables/PartnerAiTables.h"

using Cond = ActorAIScriptDefs::ConditionID;
using Sign = ActorAIScriptDefs::InequalitySign;
using ScriptAction = ActorAIScriptDefs::ActionID;
using Field = ActorAIScriptRecord::ConditionField;

// Keeps the order of the rows, which matters because the sequencer starts at the first record of
// the list it is given. Null and disabled rows are dropped, so their ids cannot be reached by
// stepping or jumping.
std::vector<ActorAIScriptRecord> ActorAIScriptParser::ToAIScriptRecord(
    const std::vector<const KorvoMasterData::MasterActorAIScript*>& rows) {
    std::vector<ActorAIScriptRecord> records;
    for (const KorvoMasterData::MasterActorAIScript* row : rows) {
        if (!row || !row->IsEanble()) continue;
        ActorAIScriptRecord record;
        record.RecordNo = static_cast<std::uint32_t>(row->id);
        record.Action = {row->ActionID(), row->ActionParameter1(), row->ActionParameter2()};
        record.Conditions[0] = {row->ConditionID1(), row->ConditionParameter1(), row->InequalitySign1()};
        record.Conditions[1] = {row->ConditionID2(), row->ConditionParameter2(), row->InequalitySign2()};
        record.Conditions[2] = {row->ConditionID3(), row->ConditionParameter3(), row->InequalitySign3()};
        record.Conditions[3] = {row->ConditionID4(), row->ConditionParameter4(), row->InequalitySign4()};
        records.push_back(record);
    }
    return records;
}

namespace {

// Range test shared by CheckRows and Convert, so an id reported as unknown is also one that yields
// no action at run time.
bool IsScriptAction(int id) {
    return id >= 1 && id <= 26;
}

}  // namespace

// Only reports: the rows are left unchanged, and an empty result means that none of the tests
// below failed. Null rows are skipped.
std::vector<std::string> ActorAIScriptParser::CheckRows(
    const std::vector<const KorvoMasterData::MasterActorAIScript*>& rows) {
    std::vector<std::string> warnings;
    // All ids are gathered before any row is tested, so that a jump to a later row of the group
    // counts as valid.
    std::set<int> ids;
    for (const KorvoMasterData::MasterActorAIScript* row : rows)
        if (row) ids.insert(row->id);
    // Builds one message per bad value. Row 12 with action_id 40 gives "master_actor_ai_scripts
    // row 12, column action_id: 40 is not an action of the table".
    auto warn = [&](int rowId, const char* column, long long value, const char* why) {
        warnings.push_back("master_actor_ai_scripts row " + std::to_string(rowId) + ", column " + column +
                           ": " + std::to_string(value) + " " + why);
    };
    for (const KorvoMasterData::MasterActorAIScript* row : rows) {
        if (!row) continue;
        if (!IsScriptAction(row->action_id))
            warn(row->id, "action_id", row->action_id, "is not an action of the table");
        if (row->action_id == static_cast<int>(ScriptAction::GoToNextAction) &&
            !ids.contains(row->action_parameter))
            warn(row->id, "action_parameter", row->action_parameter, "jumps out of the group");
        // The four numbered column groups are laid out as an array so that one loop can test them
        // and still name the exact column in the warning.
        const struct {
            int id, sign;
            const char *idColumn, *signColumn;
        } conditions[] = {
            {row->condition_id1, row->cond_inequality_sign1, "condition_id1", "cond_inequality_sign1"},
            {row->condition_id2, row->cond_inequality_sign2, "condition_id2", "cond_inequality_sign2"},
            {row->condition_id3, row->cond_inequality_sign3, "condition_id3", "cond_inequality_sign3"},
            {row->condition_id4, row->cond_inequality_sign4, "condition_id4", "cond_inequality_sign4"}};
        for (const auto& c : conditions) {
            // Id 0 marks an unused slot, so its sign is not tested either.
            if (c.id == 0) continue;
            // An unknown condition id is reported alone; the sign is tested only for a condition
            // that can be judged.
            if (!ConditionDelegateFactory::HasCondition(static_cast<Cond>(c.id)))
                warn(row->id, c.idColumn, c.id, "is not a condition of the table");
            else if (c.sign < 1 || c.sign > 6)
                warn(row->id, c.signColumn, c.sign, "is not a comparison (1-6)");
        }
    }
    return warnings;
}

namespace {

// The measured value stands on the left: value 30, parameter 50 and OrLess hold because 30 <= 50.
// A sign outside the six comparisons gives false, so the condition fails instead of letting the
// record run.
template <class T>
bool Numeric(T value, T parameter, Sign sign) {
    switch (sign) {
        case Sign::OrMore:
            return value >= parameter;
        case Sign::OrLess:
            return value <= parameter;
        case Sign::Equal:
            return value == parameter;
        case Sign::NotEqual:
            return value != parameter;
        case Sign::LessThan:
            return value < parameter;
        case Sign::GreaterThan:
            return value > parameter;
        default:
            return false;
    }
}

// Any non-zero parameter stands for true. With parameter 1, Equal holds for a true value and
// NotEqual for a false one; with parameter 0 the two swap. Ordering signs fail.
bool Flag(bool value, const Field& c) {
    if (c.InequalitySign == Sign::Equal) return value == (c.Parameter != 0);
    if (c.InequalitySign == Sign::NotEqual) return value != (c.Parameter != 0);
    return false;
}

// The parameter is not compared here because the callers have already used it to choose what is
// counted. Equal means at least one exists, NotEqual means none does.
bool Exists(long long count, const Field& c) {
    if (c.InequalitySign == Sign::Equal) return count != 0;
    if (c.InequalitySign == Sign::NotEqual) return count == 0;
    return false;
}

// Ids have no meaningful order, so only Equal and NotEqual can hold; an ordering sign fails
// whatever the value.
bool Id(long long value, const Field& c) {
    if (c.InequalitySign == Sign::Equal) return value == c.Parameter;
    if (c.InequalitySign == Sign::NotEqual) return value != c.Parameter;
    return false;
}

// Widening to long long gives the measure and the parameter one common type for the comparison.
bool Num(long long value, const Field& c) {
    return Numeric<long long>(value, c.Parameter, c.InequalitySign);
}

// Adds up the stock of the filled slots rather than counting slots: two slots holding 2 and 3 give
// 5. Slots of kind None add nothing.
int TapItemStock(const Situation& s, bool torchOnly) {
    int sum = 0;
    for (const Situation::SkillInfo& item : s.actor.skillInfo.tapItems)
        if (item.SkillKind != SkillDefs::Kind::None &&
            (!torchOnly || item.SkillKind == SkillDefs::Kind::TapItemTorch))
            sum += item.StockCount;
    return sum;
}

float HpRate(const Player& player) {
    const int max = player.GetStatuses().MaxHp;
    // The cast comes before the division to keep the fraction: 30 of 40 HP gives 75, where integer
    // division would give 0. A maximum of 0 yields 0 instead of dividing by zero.
    return max > 0 ? static_cast<float>(player.GetStatuses().CurrentHp()) / max * 100.0f : 0.0f;
}

// True as soon as one waiting player has 29 seconds or less left. Ids that no longer resolve to a
// player are passed over, and without a player manager the answer is false.
bool WaitingRescue(const Situation& s) {
    const PlayerManager* manager = PlayerManager::Instance();
    for (const int id : s.battleInfo.WaitingForRevivePlayerIds)
        if (const Player* player = manager ? manager->GetPlayerById(id) : nullptr;
            player && player->GetReviveRemainSecond() <= 29)
            return true;
    return false;
}

int CategoryCount(const Situation& s, std::uint32_t category) {
    switch (category) {
        case 1:
            return s.battleInfo.CommonEnemyCount;
        case 2:
            return s.battleInfo.MiddleBossCount;
        case 3:
            return s.battleInfo.MapBossCount;
        case 4:
            return s.battleInfo.EliteZakoCount;
        default:
            // -1 lets the caller tell an unknown category from one with no enemies, since a count
            // of 0 satisfies NotEqual.
            return -1;
    }
}

using Delegate = bool (*)(const Situation&, const Field&);

// The judge is a plain function pointer, so the lambdas in the table must not capture anything;
// all they need comes in through the snapshot and the field.
struct ConditionRow {
    Cond id;
    Delegate judge;
};

// One row per condition id: what it measures and how it compares.
const ConditionRow kConditions[] = {
    {Cond::ThrowDice, [](const Situation&, const Field& c) { return Num(engine::Random::Range(1, 101), c); }},
    {Cond::RemainRatio_CurrentHP,
     [](const Situation& s, const Field& c) {
         // Rounding up keeps a sliver of HP from reading as zero: 0.4 becomes 1. It also means
         // that 30.2 becomes 31 and fails "30 or less".
         return Num(static_cast<long long>(std::ceil(s.actor.stats.RemainHPRate)), c);
     }},
    {Cond::RemainTime_Battle,
     [](const Situation& s, const Field& c) { return Num(s.battleInfo.BattleRemainTime, c); }},
    {Cond::ActorDirection_FromTarget,
     [](const Situation& s, const Field& c) {
         return Num(static_cast<int>(s.actor.targetEnemyInfo.actorDirection), c);
     }},
    {Cond::StockTapItemCount,
     [](const Situation& s, const Field& c) { return Num(TapItemStock(s, false), c); }},
    {Cond::DropTapItemCount,
     [](const Situation& s, const Field& c) { return Num(s.battleInfo.MostNearTapItemCount, c); }},
    {Cond::DropHealItemCount,
     [](const Situation& s, const Field& c) { return Num(s.battleInfo.MostNearHealItemCount, c); }},
    {Cond::DropExpItemCount,
     [](const Situation& s, const Field& c) { return Num(s.battleInfo.MostNearExpItemCount, c); }},
    {Cond::IsPossibleCollectTapItem,
     [](const Situation& s, const Field& c) { return Flag(s.actor.actorInfo.IsPossibleCollectTapItem, c); }},
    {Cond::IsPossibleCollectHealItem,
     [](const Situation& s, const Field& c) { return Flag(s.actor.actorInfo.IsPossibleCollectHealItem, c); }},
    {Cond::AliveEnemyCount,
     [](const Situation& s, const Field& c) { return Num(s.battleInfo.TotalEnemyCount, c); }},
    {Cond::CheckClassType,
     [](const Situation& s, const Field& c) { return Id(static_cast<int>(s.actor.stats.ClassType), c); }},
    {Cond::DropSkillBoxCount,
     [](const Situation& s, const Field& c) { return Num(s.battleInfo.MostNearSkillRouletteBoxCount, c); }},
    {Cond::DropTapItemBoxCount,
     [](const Situation& s, const Field& c) { return Num(s.battleInfo.MostNearTapItemBoxCount, c); }},
    {Cond::DistanceFromPlayer,
     [](const Situation& s, const Field& c) {
         // The parameter holds the distance in ten-thousandths, so that a whole number can express
         // a fraction: 35000 is compared as 3.5.
         return Numeric<float>(s.actor.actorInfo.DistanceFromPlayer, c.Parameter / 10000.0f,
                               c.InequalitySign);
     }},
    {Cond::SurroundByFlowerEnemies,
     [](const Situation& s, const Field& c) {
         return Flag(s.enemyActionPrediction.IsSurroundedByFlowerEnemies, c);
     }},
    {Cond::TapItemTorchCount,
     [](const Situation& s, const Field& c) { return Num(TapItemStock(s, true), c); }},
    {Cond::IsInScreen,
     [](const Situation& s, const Field& c) { return Flag(s.actor.actorInfo.IsInScreen, c); }},
    {Cond::DropExpMagnetItemCount,
     [](const Situation& s, const Field& c) { return Num(s.battleInfo.MostNearExpMagnetItemCount, c); }},
    {Cond::BurstStockCount,
     [](const Situation& s, const Field& c) { return Num(s.actor.actorInfo.currentBurstStockCount, c); }},
    {Cond::TapSkillStockCount,
     [](const Situation& s, const Field& c) { return Num(s.actor.skillInfo.tapSkillInfo.StockCount, c); }},
    {Cond::CharacterOverlap,
     [](const Situation& s, const Field& c) { return Flag(s.actor.actorInfo.IsOverlappedOtherPlayer, c); }},
    {Cond::IsExistWaitingRescuePlayer,
     [](const Situation& s, const Field& c) {
         // With nobody waiting the condition fails for either sign, so a negative answer from
         // WaitingRescue can match only while the list has entries.
         return !s.battleInfo.WaitingForRevivePlayerIds.empty() && Flag(WaitingRescue(s), c);
     }},
    {Cond::IsExistHealField,
     [](const Situation& s, const Field& c) { return Flag(s.battleInfo.IsExistHealField, c); }},
    {Cond::IsExistCategoryEnemy,
     [](const Situation& s, const Field& c) {
         const int count = CategoryCount(s, c.Parameter);
         // An unknown category fails for both signs; without the test, -1 would pass as "exists"
         // under Equal.
         return count >= 0 && Exists(count, c);
     }},
    {Cond::IsBossMapBattle,
     [](const Situation& s, const Field& c) { return Flag(s.battleInfo.IsBossMapBattle, c); }},
    {Cond::IsExistKindEnemy,
     [](const Situation& s, const Field& c) {
         // Counts through the map object at the moment of judging instead of using a stored
         // number. Without a current map the condition fails for either sign.
         const MapObject* map = s.battleInfo.CurrnetMapObject;
         return map && Exists(map->GetEnemyKindCount(static_cast<EnemyDefs::Kind>(c.Parameter)), c);
     }},
    {Cond::IsExistAreaClearTarget,
     [](const Situation& s, const Field& c) { return Flag(s.battleInfo.IsExistAreaClearTarget, c); }},
    {Cond::IsExistLowHpAllPlayer,
     [](const Situation& s, const Field& c) {
         // No player here means that nobody living is below full HP, and the condition then fails
         // whatever the sign. The rate is worked out anew and not rounded, with the parameter in
         // whole percent.
         const Player* player = s.battleInfo.LowestHPRemainRatePlayer;
         return player && Numeric<float>(HpRate(*player), static_cast<float>(c.Parameter), c.InequalitySign);
     }},
    {Cond::IsExistLowHpOtherPlayer,
     [](const Situation& s, const Field& c) {
         const Player* player = s.battleInfo.LowestHPRemainRatePlayer;
         // Tests the same single lowest player as the row above, and fails when that player is the
         // partner itself.
         return player && player->PlayerId != s.actor.stats.PlayerID &&
                Numeric<float>(HpRate(*player), static_cast<float>(c.Parameter), c.InequalitySign);
     }},
    {Cond::CharacterID, [](const Situation& s, const Field& c) { return Id(s.actor.stats.CharacterID, c); }},
    {Cond::IsActivateImmediatelyTapSkill,
     [](const Situation& s, const Field& c) {
         // An unset flag means not known yet and fails for either sign. SkillInfo::Reset does not
         // touch the flag, so a known value survives it.
         const std::optional<bool>& flag = s.actor.skillInfo.tapSkillInfo.ActivateImmediatelyTapSkill;
         return flag && Flag(*flag, c);
     }},
};

// Serves both JudgeCondition and HasCondition, so the row check and the run-time judgement agree
// on which ids exist. The result points into the constant table and must not be freed.
const ConditionRow* FindCondition(Cond id) {
    for (const ConditionRow& row : kConditions)
        if (row.id == id) return &row;
    return nullptr;
}

// The script action's sequence kind, and whether parameter 1 counts the executions.
struct ActionMapping {
    ScriptAction script;
    ActionSequence::ActionID sequence;
    // Says how many of the record's parameters are copied into the sequence, starting with the
    // first.
    int parametersSet;  // 0, 1 or 2
    bool executionsFromParameter;
};

// RandomMove with parameter 1 set to 3 runs three times, while Wait with 3 receives it as its own
// parameter and runs once. An action without a row here yields no sequence.
constexpr ActionMapping kActionMappings[] = {
    {ScriptAction::Wait, ActionSequence::ActionID::Wait, 1, false},
    {ScriptAction::SetTargetEnemy, ActionSequence::ActionID::SetTargetEnemy, 2, false},
    {ScriptAction::ApproachToTarget, ActionSequence::ActionID::ApproachToTarget, 1, false},
    {ScriptAction::Attack, ActionSequence::ActionID::Attack, 1, false},
    {ScriptAction::RunAwayTargetEnemy, ActionSequence::ActionID::RunAwayTargetEnemy, 0, true},
    {ScriptAction::RandomMove, ActionSequence::ActionID::RandomMove, 0, true},
    {ScriptAction::ActivateTapSkill, ActionSequence::ActionID::ActivateTapSkill, 0, false},
    {ScriptAction::UseTapItem, ActionSequence::ActionID::UseTapItem, 1, false},
    {ScriptAction::CollectTapItem, ActionSequence::ActionID::CollectTapItem, 0, true},
    {ScriptAction::CollectExpItem, ActionSequence::ActionID::CollectExpItem, 1, false},
    {ScriptAction::CollectHealItem, ActionSequence::ActionID::CollectHealItem, 0, true},
    {ScriptAction::ActivateBurst, ActionSequence::ActionID::ActivateBurst, 0, true},
    {ScriptAction::FollowPlayer, ActionSequence::ActionID::FollowPlayer, 1, false},
    {ScriptAction::AvoidFoward, ActionSequence::ActionID::AvoidFoward, 1, false},
    {ScriptAction::AvoidBack, ActionSequence::ActionID::AvoidBack, 1, false},
    {ScriptAction::AvoidLeft, ActionSequence::ActionID::AvoidLeft, 1, false},
    {ScriptAction::AvoidRight, ActionSequence::ActionID::AvoidRight, 1, false},
    {ScriptAction::AvoidAttackSign, ActionSequence::ActionID::AvoidAttackSign, 1, false},
    {ScriptAction::CollectSkillBox, ActionSequence::ActionID::CollectSkillBox, 0, true},
    {ScriptAction::CollectTapItemBox, ActionSequence::ActionID::CollectTapItemBox, 0, true},
    {ScriptAction::UseSpecifyTapItem, ActionSequence::ActionID::UseSpecifyTapItem, 1, false},
    {ScriptAction::CollectExpMagnet, ActionSequence::ActionID::CollectExpMagnet, 1, false},
};

// The action a run record yields: GoToNextAction jumps to its parameter; ids 1 to 26 are their own.
ScriptAction Convert(const ActorAIScriptRecord::ActionField& field, std::uint32_t& next) {
    // The range is tested on the raw number because the field may carry any value from the table.
    // A bad id gives None, which makes the walk move on to the following record.
    const int id = static_cast<int>(field.ActionID);
    if (!IsScriptAction(id)) return ScriptAction::None;
    if (field.ActionID == ScriptAction::GoToNextAction) next = field.Parameter1;
    return field.ActionID;
}

}  // namespace

// An id without a row is judged false, so a record using it cannot run. Cond::None has to be
// filtered out by the caller, as the sequencer does.
bool ConditionDelegateFactory::JudgeCondition(const Situation& situation, const Field& condition) {
    const ConditionRow* row = FindCondition(condition.ConditionID);
    return row && row->judge(situation, condition);
}

bool ConditionDelegateFactory::HasCondition(Cond id) {
    return FindCondition(id) != nullptr;
}

// An empty list leaves the current script in place. The position of the walk is not reset here, so
// a later call looks up its carried-over record number in the new script.
void AIScriptSequencer::SetActorAIScriptRecord(const std::vector<ActorAIScriptRecord>& records) {
    if (records.empty()) return;
    records_.clear();
    firstRecordNumber = records.front().RecordNo;
    for (const ActorAIScriptRecord& record : records)
        records_.try_emplace(record.RecordNo, record);
}

// With records 10 (conditions fail), 11 (jump to 20) and 20 (Attack), one call visits all three,
// returns the Attack sequence and stores 21 as the next number, or the first record's number if 21
// does not exist.
ActionSequence* AIScriptSequencer::GetNextActionSequence(const Situation& situation) {
    if (records_.empty()) return nullptr;
    recordCount = 0;
    ScriptAction action = ScriptAction::None;
    const ActorAIScriptRecord* last = nullptr;
    while (true) {
        // A current number of 0 means that the walk has not started yet.
        currentRecordNo = currentRecordNo == 0 ? firstRecordNumber : nextRecordNo;
        const auto found = records_.find(currentRecordNo);
        // The number can be absent when it was carried over from a previously loaded script; the
        // walk then restarts at the first record.
        last = found == records_.end() ? &records_.at(firstRecordNumber) : &found->second;
        ++recordCount;
        std::uint32_t next = last->RecordNo + 1;
        action = ScriptAction::None;
        bool fulfilled = true;
        for (const Field& condition : last->Conditions) {
            // Empty slots are skipped, so a record without conditions runs unconditionally.
            // Otherwise all must hold, and the first failure ends the test, leaving later
            // conditions unjudged, including any dice roll.
            if (condition.ConditionID != Cond::None &&
                !ConditionDelegateFactory::JudgeCondition(situation, condition)) {
                fulfilled = false;
                break;
            }
        }
        if (fulfilled) action = Convert(last->Action, next);
        nextRecordNo = fulfilled ? next : last->RecordNo + 1;
        // Stepping is by number plus one, so a gap ends the run: with records 5, 6 and 8, the walk
        // returns to 5 after 6, and 8 is reached only by a jump.
        if (!records_.contains(nextRecordNo)) nextRecordNo = firstRecordNumber;
        // Ends a walk that would otherwise circle forever, as when no record's conditions hold or
        // jumps form a loop. The limit is tested before the normal exit, so past it AvoidBack
        // replaces whatever the last record chose.
        if (recordCount > ActionScriptInvokeProcessFailSafeCount) {
            action = ScriptAction::AvoidBack;
            break;
        }
        if (action != ScriptAction::None && action != ScriptAction::GoToNextAction) break;
    }
    return GetOrCreateNextActionSequence(action, last->Action);
}

// Returns null when the action has no mapping or the factory creates nothing, so callers must test
// the result.
ActionSequence* AIScriptSequencer::GetOrCreateNextActionSequence(
    ScriptAction action, const ActorAIScriptRecord::ActionField& field) {
    for (const ActionMapping& mapping : kActionMappings) {
        if (mapping.script != action) continue;
        ActionSequence* sequence = GetNextActionSequenceFromChache(mapping.sequence);
        if (!sequence) return nullptr;
        if (mapping.parametersSet >= 1) sequence->SetActionParameter1(field.Parameter1);
        if (mapping.parametersSet >= 2) sequence->SetActionParameter2(field.Parameter2);
        // Written on every request because the cached sequence still holds the count from its
        // previous use.
        sequence->SetNumOfExecutions(mapping.executionsFromParameter ? field.Parameter1 : 1);
        return sequence;
    }
    return nullptr;
}

// Keeps one sequence per kind, owned by the cache. A second request for the same kind returns the
// same object, and its caller then overwrites the earlier settings.
ActionSequence* AIScriptSequencer::GetNextActionSequenceFromChache(ActionSequence::ActionID id) {
    auto it = cache_.find(id);
    if (it == cache_.end()) {
        std::unique_ptr<ActionSequence> created = ActionSequenceFactory::CreteActionSequence(id);
        // A failed creation is not stored, so the next request for this kind tries the factory
        // again.
        if (!created) return nullptr;
        it = cache_.emplace(id, std::move(created)).first;
    }
    return it->second.get();
}
