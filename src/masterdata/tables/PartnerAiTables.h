#pragma once
// Row classes of the tables of partner AI scripts and automatic stamps.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "masterdata/MasterIndex.h"
#include "masterdata/columns/MasterActorAIScriptColumns.gen.h"
#include "masterdata/columns/MasterNpcAutoStampColumns.gen.h"
#include "masterdata/definitions/ActorAIDefs.h"
#include "masterdata/definitions/ActorAIScriptDefs.h"
#include "masterdata/definitions/InGameStampDefs.h"

namespace KorvoMasterData {

// One line of a partner-AI script; the lines of one group_no form one script.
class MasterActorAIScript : public MasterActorAIScriptColumns {
  public:
    int ID() const { return id; }
    bool IsEanble() const { return enable == 1; }
    ActorAIScriptDefs::ActionID ActionID() const {
        return static_cast<ActorAIScriptDefs::ActionID>(action_id);
    }
    // The parameters are stored signed and read as unsigned (-1 reads as 4294967295).
    std::uint32_t ActionParameter1() const { return static_cast<std::uint32_t>(action_parameter); }
    std::uint32_t ActionParameter2() const { return static_cast<std::uint32_t>(action_parameter2); }

    ActorAIScriptDefs::ConditionID ConditionID1() const { return Condition(condition_id1); }
    ActorAIScriptDefs::ConditionID ConditionID2() const { return Condition(condition_id2); }
    ActorAIScriptDefs::ConditionID ConditionID3() const { return Condition(condition_id3); }
    ActorAIScriptDefs::ConditionID ConditionID4() const { return Condition(condition_id4); }
    std::uint32_t ConditionParameter1() const { return static_cast<std::uint32_t>(cond_parameter1); }
    std::uint32_t ConditionParameter2() const { return static_cast<std::uint32_t>(cond_parameter2); }
    std::uint32_t ConditionParameter3() const { return static_cast<std::uint32_t>(cond_parameter3); }
    std::uint32_t ConditionParameter4() const { return static_cast<std::uint32_t>(cond_parameter4); }
    ActorAIScriptDefs::InequalitySign InequalitySign1() const { return Sign(cond_inequality_sign1); }
    ActorAIScriptDefs::InequalitySign InequalitySign2() const { return Sign(cond_inequality_sign2); }
    ActorAIScriptDefs::InequalitySign InequalitySign3() const { return Sign(cond_inequality_sign3); }
    ActorAIScriptDefs::InequalitySign InequalitySign4() const { return Sign(cond_inequality_sign4); }

    // The scripts of a table: for each group_no its lines in table order. A group number without
    // lines has no entry (its lookup gives no script).
    static std::unordered_map<int, std::vector<const MasterActorAIScript*>> GroupByGroupNo(
        const MasterList<MasterActorAIScript>& rows);

  private:
    static ActorAIScriptDefs::ConditionID Condition(int value) {
        return static_cast<ActorAIScriptDefs::ConditionID>(value);
    }
    static ActorAIScriptDefs::InequalitySign Sign(int value) {
        return static_cast<ActorAIScriptDefs::InequalitySign>(value);
    }
};

// The stamps partners send by themselves at one moment of a co-op quest (id).
class MasterNpcAutoStamp : public MasterNpcAutoStampColumns {
  public:
    ActorAIDefs::AutoStampTiming AutoStampTiming() const {
        return static_cast<ActorAIDefs::AutoStampTiming>(id);
    }
    // The stamp ids cut to their low 8 bits.
    InGameStampDefs::Id StampId_PatternA() const {
        return static_cast<InGameStampDefs::Id>(stamp_id_a & 0xFF);
    }
    InGameStampDefs::Id StampId_PatternB() const {
        return static_cast<InGameStampDefs::Id>(stamp_id_b & 0xFF);
    }
    // Seconds before the stamp is sent.
    float StampStartDelaySec() const;
    // Seconds before a partner may send a stamp again.
    float CoolTime() const;
};

}  // namespace KorvoMasterData
