/*
 * Links a buff skill to its effect-mode record and derives its gain type through that link.
 * Initialize must succeed before EffectGainType is called; DescribeBuffSkill gives the exceptions
 * of both a common prefix.
 */
#include "backend/records/master/MasterTableRecords.h"

#include <string>

#include "core/errors/StandardErrors.h"

namespace KorvoFunctionApp::AzureFunction::Model::MasterTable {

namespace {

// Id 12 with effect mode 3 gives "buff skill 12 (effect mode 3)".
std::string DescribeBuffSkill(const MasterBuffSkill& skill) {
    return "buff skill " + std::to_string(skill.id) + " (effect mode " + std::to_string(skill.effect_mode) +
           ")";
}

}  // namespace

void MasterBuffSkill::Initialize(const EffectModeDictionary* effectModeDictionary) {
    if (effectModeDictionary == nullptr)
        throw ArgumentNullException("effectModeDictionary",
                                    DescribeBuffSkill(*this) + ": no effect-mode dictionary given");
    const auto found = effectModeDictionary->find(effect_mode);
    if (found == effectModeDictionary->end())
        throw KeyNotFoundException(DescribeBuffSkill(*this) + ": the effect-mode dictionary has no entry " +
                                   std::to_string(effect_mode));
    // Assigned last, after both throws. A null pointer stored in the dictionary is copied too, and
    // EffectGainType then throws as it does before Initialize.
    EffectMode = found->second;
}

BuffSkillGainType MasterBuffSkill::EffectGainType() const {
    if (!EffectMode)
        throw InvalidOperationException(DescribeBuffSkill(*this) +
                                        ": no effect mode yet; call Initialize first");
    return GainTypeOfParamIndex(EffectMode->effect_param_index, value_format1, value_format2, value_format3);
}

}  // namespace KorvoFunctionApp::AzureFunction::Model::MasterTable
