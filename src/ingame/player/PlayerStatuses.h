#pragma once
// The status record of a player (Player::Statuses): 13 ints that the device running the player
// publishes under its "st" property and the others copy. IsChanged is not sent: every writer
// raises it, the publication clears it.
#include <array>
#include <cstdint>
#include <span>

class PlayerStatuses {
  public:
    static constexpr int ArrayLength = 13;

    enum class ControlType : std::int32_t { User = 0, NPC = 1 };
    enum class HpChangingReason : std::int32_t {
        Revive = 0,
        Start = 1,
        Damage = 2,
        Heal = 3,
        AdjustByMax = 4,
        SetHpWithRate = 5,
        RPC = 6,
        Debug = 7,
    };

    std::int32_t Level = 1;
    std::int32_t MaxHp = 0;
    std::int32_t Exp = 0;
    ControlType controlType = ControlType::User;
    std::int32_t ReviveCount = 0;
    std::int32_t ReviveRemainSecond = 0;
    std::int32_t ReviveSupportFlag = 0;
    std::int32_t Phase = 0;
    std::int32_t copiedMitigationShieldOwnerPlayerId = 0;
    std::int32_t mitigationShieldDurability = 0;
    std::int32_t CurrentDebuffColorIndex = 0;
    std::int32_t DebuffEffectFlags = 0;
    bool IsChanged = false;

    std::int32_t CurrentHp() const { return currentHp_; }
    void SetCurrentHp(std::int32_t hp) { currentHp_ = hp; }
    // The reason is carried for the callers' sake; nothing reads it.
    void SetHp(std::int32_t newHp, HpChangingReason) { currentHp_ = newHp; }

    std::array<std::int32_t, ArrayLength> Serialize() const;
    // Exactly 13 ints set every field; another length leaves the record unchanged (false).
    bool Deserialize(std::span<const std::int32_t> array);

    ControlType Control() const { return controlType; }
    bool IsNPCControl() const { return controlType == ControlType::NPC; }
    bool IsUserControl() const { return controlType == ControlType::User; }
    void SetControlType(ControlType newControlType) { controlType = newControlType; }

    void UpdateMitigationShieldDurability(std::int32_t durability) {
        mitigationShieldDurability = durability < 0 ? 0 : durability;
    }
    void UpdateCopiedMitigationShieldOwnerPlayerId(std::int32_t id) {
        copiedMitigationShieldOwnerPlayerId = id;
    }
    void ResetMitigationShieldParams() {
        copiedMitigationShieldOwnerPlayerId = mitigationShieldDurability = 0;
    }
    std::int32_t CopiedMitigationShieldOwnerPlayerId() const { return copiedMitigationShieldOwnerPlayerId; }
    bool IsGrantedCopiedMitigationShield() const { return copiedMitigationShieldOwnerPlayerId != 0; }
    std::int32_t MitigationShieldDurability() const { return mitigationShieldDurability; }

  private:
    std::int32_t currentHp_ = 0;
};
