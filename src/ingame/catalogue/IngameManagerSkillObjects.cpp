// The skill lookups: a skill kind's process class, by the process tables, and that class's
// attackTable row, whole or reduced to the attack objects.
#include <string_view>
#include <unordered_map>

#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/LoadedObjectPairs.h"
#include "ingame/catalogue/ProcessClasses.h"

namespace {

using ClassByKind = std::unordered_map<SkillDefs::Kind, std::string_view>;

// Turns a process table into a lookup by kind. emplace leaves an existing key alone, so the first
// row of a repeated kind wins. The class names are views into the table's rows, not copies.
ClassByKind ClassesOf(std::string_view table) {
    ClassByKind classes;
    for (const LoadingTargetDefs::ProcessClassRow& row : ProcessClassRows(table))
        classes.emplace(row.kind, row.processClass);
    return classes;
}

// Built on the first call and kept from then on. If ProcessClassRows throws for the table name,
// the static stays uninitialised and the next call tries again.
const ClassByKind& TapSkillClasses() {
    static const ClassByKind classes = ClassesOf("Player.tapSkillTypesByKind");
    return classes;
}

const ClassByKind& PlayerSkillClasses() {
    static const ClassByKind classes = ClassesOf("PlayerSkillProcesser.processTypesByKind");
    return classes;
}

const ClassByKind& ItemSkillClasses() {
    // Table names are compared exactly, so the capital P here, unlike the lower-case p in
    // PlayerSkillClasses, has to stay.
    static const ClassByKind classes = ClassesOf("ItemSkillProcesser.ProcessTypesByKind");
    return classes;
}

// A kind counts as an attack object when its catalogue component type is an AttackSkillObject.
bool IsAttackObject(IngameManagerDefs::LoadedObjects kind) {
    // A kind without a catalogue entry counts as no attack object.
    const IngameCommonResource* entry = IngameManagerBase::IngameCommonResources().Find(kind);
    return entry && IsComponentTypeOf(entry->componentType, "AttackSkillObject");
}

std::string_view ClassOf(const ClassByKind& classes, SkillDefs::Kind skillKind) {
    const auto processClass = classes.find(skillKind);
    return processClass == classes.end() ? std::string_view() : processClass->second;
}

// Goes from kind to class to attackTable row; a miss at either step gives the null answer.
LoadedObjectPairs ObjectsOfClass(const ClassByKind& classes, SkillDefs::Kind skillKind, bool onlyAttack) {
    const std::string_view processClass = ClassOf(classes, skillKind);
    if (processClass.empty()) return {};
    const auto row = LoadingTarget::attackTable().find(processClass);
    if (row == LoadingTarget::attackTable().end()) return {};
    if (!onlyAttack) return LoadedObjectPairs::TableRow(row->second);
    std::vector<LoadedObjectPairs::Pair> attacks;
    for (const LoadedObjectPairs::Pair& pair : row->second)
        if (IsAttackObject(pair.kind)) attacks.push_back(pair);
    // A row without attack objects gives an empty array that is still present, so IsNull() is
    // false here although size() is 0.
    return LoadedObjectPairs::NewArray(std::move(attacks));
}

}  // namespace

std::string_view SkillProcessClass(SkillDefs::Kind kind) {
    return ClassOf(PlayerSkillClasses(), kind);
}
std::string_view TapSkillProcessClass(SkillDefs::Kind kind) {
    return ClassOf(TapSkillClasses(), kind);
}
std::string_view ItemSkillProcessClass(SkillDefs::Kind kind) {
    return ClassOf(ItemSkillClasses(), kind);
}

LoadedObjectPairs IngameManagerBase::GetLoadedObjectsByTapSkillKind(SkillDefs::Kind skillKind,
                                                                    bool onlyAttack) const {
    return ObjectsOfClass(TapSkillClasses(), skillKind, onlyAttack);
}

LoadedObjectPairs IngameManagerBase::GetLoadedObjects(SkillDefs::Kind skillKind, bool onlyAttack,
                                                      bool isItemSkill) const {
    // The flag picks the table the kind is looked up in, so the same kind value can lead to
    // different classes. Tap skills have their own method above.
    return ObjectsOfClass(isItemSkill ? ItemSkillClasses() : PlayerSkillClasses(), skillKind, onlyAttack);
}
