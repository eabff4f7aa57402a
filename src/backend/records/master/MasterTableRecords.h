#pragma once
// The back end's records of the master tables: one plain record per table, its columns as members
// in table order (MasterTables.records, generated into MasterTableColumns.gen.h), each with its
// Fields() table for the JSON codec. Numbers start at 0, booleans false, texts null. This header
// completes the three records with members beyond their columns, and declares the two interfaces
// of the contents a gacha hands out.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "backend/records/master/MasterTableColumns.gen.h"
#include "masterdata/definitions/BuffSkillGainType.h"
#include "masterdata/definitions/BuffSkillTarget.h"

namespace KorvoFunctionApp::AzureFunction::Model::MasterTable {

// A content a gacha hands out: the read-write properties id, is_ex and equipment_type.
class IGachaContent {
  public:
    virtual ~IGachaContent() = default;
    virtual std::int32_t GetId() const = 0;
    virtual void SetId(std::int32_t value) = 0;
    virtual std::int32_t GetIsEx() const = 0;
    virtual void SetIsEx(std::int32_t value) = 0;
    virtual std::int32_t GetEquipmentType() const = 0;
    virtual void SetEquipmentType(std::int32_t value) = 0;
};

// An equipment content: IGachaContent and the read-write property series_type.
class IGachaContentEquipment : public IGachaContent {
  public:
    virtual std::int32_t GetSeriesType() const = 0;
    virtual void SetSeriesType(std::int32_t value) = 0;
};

// A piece of equipment; both interfaces go through its columns of the same names.
class MasterEquipment : public MasterEquipmentColumns, public IGachaContentEquipment {
  public:
    std::int32_t GetId() const override { return id; }
    void SetId(std::int32_t value) override { id = value; }
    std::int32_t GetIsEx() const override { return is_ex; }
    void SetIsEx(std::int32_t value) override { is_ex = value; }
    std::int32_t GetEquipmentType() const override { return equipment_type; }
    void SetEquipmentType(std::int32_t value) override { equipment_type = value; }
    std::int32_t GetSeriesType() const override { return series_type; }
    void SetSeriesType(std::int32_t value) override { series_type = value; }
};

// An assist character. is_ex and equipment_type are no columns of its table (neither in Fields()
// nor read from the database): is_ex follows the rarity, equipment_type is stored.
class MasterAssistCharacter : public MasterAssistCharacterColumns, public IGachaContent {
  public:
    std::int32_t equipment_type = 1;

    std::int32_t GetId() const override { return id; }
    void SetId(std::int32_t value) override { id = value; }
    // 1 for rarity 3, 0 for every other rarity.
    std::int32_t GetIsEx() const override { return rarity == 3 ? 1 : 0; }
    // Changes nothing: is_ex follows the rarity.
    void SetIsEx(std::int32_t) override {}
    std::int32_t GetEquipmentType() const override { return equipment_type; }
    void SetEquipmentType(std::int32_t value) override { equipment_type = value; }
};

// The effect modes by id, as MasterBuffSkill::Initialize takes them.
using EffectModeDictionary = std::unordered_map<std::int32_t, std::shared_ptr<MasterBuffSkillEffectMode>>;

// A passive bonus. EffectMode, Target and EffectGainType are no columns.
class MasterBuffSkill : public MasterBuffSkillColumns {
  public:
    // The entry of the dictionary given to Initialize under effect_mode, shared with it; null
    // before Initialize.
    std::shared_ptr<MasterBuffSkillEffectMode> EffectMode;

    // Sets EffectMode to the dictionary's entry under effect_mode. Throws ArgumentNullException
    // without a dictionary and KeyNotFoundException without the entry, both naming the record's id
    // and effect mode; EffectMode then keeps its value.
    void Initialize(const EffectModeDictionary* effectModeDictionary);

    // The target column as it stands, without validation.
    BuffSkillTarget Target() const { return static_cast<BuffSkillTarget>(target); }
    // The format of the value selected by EffectMode's effect_param_index (GainTypeOfParamIndex).
    // Throws InvalidOperationException, naming the id and effect mode, before Initialize.
    BuffSkillGainType EffectGainType() const;
};

}  // namespace KorvoFunctionApp::AzureFunction::Model::MasterTable
