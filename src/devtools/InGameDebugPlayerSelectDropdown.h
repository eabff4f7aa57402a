#pragma once
// One party slot of the debug start screen: character, level, evolution, NFT rank, invincibility,
// the HP and attack rates, and whether the slot is the device's own participant (title "Player")
// or not ("Com"). The lists are built when the row starts; from the first SetCharacterParams on,
// every change of a dropdown or of the participation toggle raises onUpdateCharacterData with
// the slot. The template binds OnChangeDropdown and the two end-of-edit handlers.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CallbackList.h"

namespace engine {
class Dropdown;
class InputField;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

class InGameDebugPlayerSelectDropdown : public engine::Behaviour {
  public:
    static constexpr const char* playerTitle = "Player";
    static constexpr const char* comTitle = "Com";

    class Character {
      public:
        Character() = default;
        Character(int CharacterId, int Level, int Evolution, int NFTRank, int InvincibleType,
                  float HpAdjustRate, float AttackAdjustRate, bool IsParticipantOnMulti)
            : CharacterId(CharacterId),
              Level(Level),
              Evolution(Evolution),
              NFTRank(NFTRank),
              InvincibleType(InvincibleType),
              HpAdjustRate(HpAdjustRate),
              AttackAdjustRate(AttackAdjustRate),
              IsParticipantOnMulti(IsParticipantOnMulti) {}
        int CharacterId = 0;
        int Level = 0;
        int Evolution = 0;
        int NFTRank = 0;
        int InvincibleType = 0;
        float HpAdjustRate = 0.0f;
        float AttackAdjustRate = 0.0f;
        bool IsParticipantOnMulti = false;
        bool operator==(const Character&) const = default;
    };

    // --- template fields ---
    engine::ObjectRef<engine::Dropdown> dropdown;
    engine::ObjectRef<engine::Text> titleText;
    engine::ObjectRef<engine::Dropdown> levelDropdown;
    engine::ObjectRef<engine::Dropdown> evoDropdown;
    engine::ObjectRef<engine::Dropdown> nftDropdown;
    engine::ObjectRef<engine::Dropdown> invincibleDropdown;
    engine::ObjectRef<engine::InputField> hpAdjustInputField;
    engine::ObjectRef<engine::InputField> attackAdjustInputField;
    engine::ObjectRef<engine::Toggle> participantMultiToggle;
    engine::ObjectRef<engine::Text> baseHPText;
    engine::ObjectRef<engine::Text> baseAttackPowerText;

    engine::CallbackList<int> onUpdateCharacterData;

    void Setup(int playerId, int initialEntry, engine::ToggleGroup* group);
    void SetParticipantMultiToggle(bool isOn);
    Character GetSettingData();
    void SetCharacterParams(const Character& character);
    void UpdateBaseHPText(int value);
    void UpdateBaseAttackPowerText(int value);
    void OnChangeDropdown(int index);
    void OnHpAdjustInputFieldEndEdit();
    void OnAttackAdjustInputFieldEndEdit();

    int CharacterId() const;
    int Level() const;
    int Evolution() const;
    int NFTRank() const;
    int InvincibleType() const;
    int PlayerID() const { return playerId; }
    bool IsParticipantOnMulti() const;
    bool IsStable() const { return isStable; }
    void IsStable(bool value) { isStable = value; }

  protected:
    void Awake() override;
    void Start() override;

  private:
    void ShowTitle(bool isParticipant);

    int initValue = 0;
    std::vector<int> characterIdList;
    bool isStable = false;
    bool isInitialized = false;
    int playerId = 0;
};

// "N0": group separators, no decimals ("12,345").
std::string FormatGroupedNumber(long long value);
