#pragma once
// The script layer: master rows parsed into records (action, parameters, four conditions), the
// condition table, and the sequencer that walks a group's records to the next action.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ai/sequences/ActionSequence.h"
#include "masterdata/definitions/ActorAIScriptDefs.h"

namespace KorvoMasterData {
class MasterActorAIScript;
}

struct ActorAIScriptRecord {
    struct ActionField {
        ActorAIScriptDefs::ActionID ActionID = ActorAIScriptDefs::ActionID::None;
        std::uint32_t Parameter1 = 0;
        std::uint32_t Parameter2 = 0;
    };
    struct ConditionField {
        ActorAIScriptDefs::ConditionID ConditionID = ActorAIScriptDefs::ConditionID::None;
        std::uint32_t Parameter = 0;
        ActorAIScriptDefs::InequalitySign InequalitySign = ActorAIScriptDefs::InequalitySign::None;
    };
    std::uint32_t RecordNo = 0;
    ActionField Action;
    ConditionField Conditions[4];
};

class ActorAIScriptParser {
  public:
    // One warning per value the tables cannot run, naming table, row and column: an action or
    // condition id outside the tables, a comparison sign outside 1-6, a jump out of the group.
    // The run-time rules then apply to them (a false condition, no sequence).
    static std::vector<std::string> CheckRows(
        const std::vector<const KorvoMasterData::MasterActorAIScript*>& rows);
    // The enabled rows in table order.
    static std::vector<ActorAIScriptRecord> ToAIScriptRecord(
        const std::vector<const KorvoMasterData::MasterActorAIScript*>& rows);
};

class ConditionDelegateFactory {
  public:
    // The condition's delegate applied to the situation; false for an id without one.
    static bool JudgeCondition(const Situation& situation,
                               const ActorAIScriptRecord::ConditionField& condition);
    static bool HasCondition(ActorAIScriptDefs::ConditionID id);
};

class AIScriptSequencer {
  public:
    static constexpr int ActionScriptInvokeProcessFailSafeCount = 100;

    void SetActorAIScriptRecord(const std::vector<ActorAIScriptRecord>& records);
    void Clear() { currentRecordNo = nextRecordNo = recordCount = 0; }
    // The next action's sequence, or none.
    ActionSequence* GetNextActionSequence(const Situation& situation);
    // The records the last think ran.
    int RecordCount() const { return recordCount; }

  private:
    ActionSequence* GetOrCreateNextActionSequence(ActorAIScriptDefs::ActionID action,
                                                  const ActorAIScriptRecord::ActionField& field);
    ActionSequence* GetNextActionSequenceFromChache(ActionSequence::ActionID id);

    std::map<std::uint32_t, ActorAIScriptRecord> records_;
    std::map<ActionSequence::ActionID, std::unique_ptr<ActionSequence>> cache_;
    std::uint32_t firstRecordNumber = 0;
    std::uint32_t currentRecordNo = 0;
    std::uint32_t nextRecordNo = 0;
    int recordCount = 0;
};
