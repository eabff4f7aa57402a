#pragma once
// Row classes of the tables of the damage-ranking event.
#include <vector>

#include "masterdata/MasterIndex.h"
#include "masterdata/columns/MasterEventDamageRankingColumns.gen.h"
#include "masterdata/columns/MasterEventDamageRankingRewardColumns.gen.h"
#include "masterdata/columns/MasterEventDamageRankingStatusEffectColumns.gen.h"

namespace KorvoMasterData {

// One damage-ranking event. Periods are half-open [start, end) on the JST game clock.
class MasterEventDamageRanking : public MasterEventDamageRankingColumns {
  public:
    // Per skill slot, exactly skill_slot_count elements each (set by Initialize).
    std::vector<bool> AttackSkillSlotInputFlagArray;     // the player sets an attack skill in the slot
    std::vector<bool> SupportSkillSlotInputFlagArray;    // the player sets a support skill in the slot
    std::vector<float> AttackSkillAttackPowerRateArray;  // attack rate of the slot (1.0 = 10000)
    std::vector<int> BattleStepSecondArray;  // battle second at which the slot unlocks; 0 = from the start

    // One element per value of the column's list, 0 for a value that is not a number.
    std::vector<int> DisabledSupportSkill;  // Skill.Kind numbers of the support skills that cannot be picked
    std::vector<int> OutGameBGMIds;
    std::vector<int> InGameBGMIds;
    std::vector<int> StatusEffects;  // ids of MasterEventDamageRankingStatusEffect rows

    // Rate applied to attack-skill damage in the event battle (1.0 = 10000).
    float EnemyDamageAdjustRate = 0.0f;

    // Cool time of switching the controlled character, in frames at the engine's target frame rate.
    float CharacterChangeCoolTimeFrame() const;

    bool IsEventPeriod() const;
    bool IsEventCollectionPeriod() const;
    bool IsResultPeriod() const;
    bool IsShowHomeButtonPeriod() const;
    bool IsShowPromoPeriod() const;

    // Parses the list columns. Throws std::runtime_error, naming the row and the column, when
    // skill_slot_count is negative or a per-slot list holds fewer values than skill_slot_count.
    void Initialize();

    // The current-event queries take the events by event_start_date ascending (table order among
    // equal dates) and return the first that passes their test, or null.
    static const MasterEventDamageRanking* GetHomeButtonCurrentEvent(
        const MasterList<MasterEventDamageRanking>& events);
    static const MasterEventDamageRanking* GetPromotionCurrentEvent(
        const MasterList<MasterEventDamageRanking>& events);
    // In its event, collection or result period.
    static const MasterEventDamageRanking* GetCurrentEvent(
        const MasterList<MasterEventDamageRanking>& events);
    // The first event in table order with the id, or null.
    static const MasterEventDamageRanking* GetEvent(const MasterList<MasterEventDamageRanking>& events,
                                                    int eventId);
};

class MasterEventDamageRankingReward : public MasterEventDamageRankingRewardColumns {};
class MasterEventDamageRankingStatusEffect : public MasterEventDamageRankingStatusEffectColumns {};

}  // namespace KorvoMasterData
