#pragma once
// The floors and fields that buffs place in battle: the buff-object table (effect mode -> object
// kind and count, shared with the player's PlayerBuffParams) and the door to the buffs of a party
// slot, which the application installs with the character stat engine behind it (none are given
// until it does).
#include <span>
#include <vector>

#include "ingame/catalogue/IngameManagerBase.h"
#include "masterdata/definitions/BuffSkillEffectMode.h"
#include "multiplayer/buffs/BuffRecords.h"

struct BuffObjectEntry {
    BuffSkillEffectMode effectMode;
    IngameManagerDefs::LoadedObjects kind;
    int count;
};

inline constexpr BuffObjectEntry kBuffObjectTable[] = {
    {BuffSkillEffectMode::IceTrails, IngameManagerDefs::LoadedObjects::BuffSkillObjectIcedFloor, 15},
    {BuffSkillEffectMode::AppearDeceleratedFloor,
     IngameManagerDefs::LoadedObjects::BuffSkillObjectSlowDownFloor, 1},
    {BuffSkillEffectMode::ZakoSpeedDownField, IngameManagerDefs::LoadedObjects::BuffSkillObjectSlowDownField,
     1},
    {BuffSkillEffectMode::ZakoSpeedDownFieldLarge,
     IngameManagerDefs::LoadedObjects::BuffSkillObjectSlowDownField, 1},
    {BuffSkillEffectMode::AppearElectoricFloor,
     IngameManagerDefs::LoadedObjects::BuffSkillObjectElectricFloor, 15},
    {BuffSkillEffectMode::AppearHealHpFloor, IngameManagerDefs::LoadedObjects::BuffSkillObjectHealHpFloor,
     15},
};

// Object kind -> count of every buff of the list whose effect mode has an entry, counts summed,
// kinds in order of first entry. A buff without its master row places nothing.
IngameManagerBase::CapacityTable CalcWillUseEquipmentBuffLoadedObject(std::span<const BuffInfo> buffs);

// A party slot's own buffs (through the installed IDeckBuffSource, none without one), then its
// device's treasure and all-character buffs.
std::vector<BuffInfo> EquipmentBuffsOfSlot(const InitialPlayerParamNetworkObject& slot);

// The buffs that a party slot's character level and evolution, equipment, resonance slots and
// NFT rank grant (BuffSkillUtility.GetBuffInfoListByDeck).
class IDeckBuffSource {
  public:
    virtual ~IDeckBuffSource() = default;
    virtual std::vector<BuffInfo> GetBuffInfoListByDeck(
        const InitialPlayerParamNetworkObject& deck) const = 0;
};
