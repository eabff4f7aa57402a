/*
 * Builds the static template catalogue and an index over it by asset name, each on first use and
 * then shared by later callers. The index reads the catalogue, so asking for it first builds both.
 * Apart from these tables, it enters the live manager in ManagerHolder.
 */
#include "ingame/catalogue/IngameManagerBase.h"

#include "core/errors/StandardErrors.h"
#include "ingame/core/ManagerHolder.h"
#include "masterdata/definitions/IngameManagerDefsLoadedObjectsCatalogue.gen.h"

const IngameCommonResourceTable& BuildIngameCommonResources() {
    static const IngameCommonResourceTable table = [] {
        IngameCommonResourceTable t;
        // A repeated kind throws before the static is set, so the next call builds the table again
        // from the start.
        for (const auto& row : IngameManagerDefs::kLoadedObjectsCatalogue)
            if (!t.entries_.emplace(row.kind, IngameCommonResource{row.address, row.componentType, row.label})
                     .second)
                throw ArgumentException(DuplicateKeyMessage(), "kind");
        return t;
    }();
    return table;
}

const IngameCommonResourceTable& IngameManagerBase::IngameCommonResources() {
    return BuildIngameCommonResources();
}

void IngameManagerBase::Awake() {
    SingletonScenode::Awake();
    // Checked after the base has registered: an instance that did not become the singleton must
    // not take the slot.
    if (Instance() == this) ManagerHolder::FillSlot(ManagerId::IngameManager, this);
}

// A repeated asset name throws from the initialiser: nothing is stored and the next read tries again.
const std::unordered_map<std::string, IngameManagerBase::LoadedObjects>&
IngameManagerBase::LoadedObjectsByAssetName() {
    static const std::unordered_map<std::string, LoadedObjects> byName = [] {
        std::unordered_map<std::string, LoadedObjects> names;
        for (const auto& [kind, entry] : IngameCommonResources())
            if (!names.emplace(std::string(entry.AssetName()), kind).second)
                throw ArgumentException(DuplicateKeyMessage(), "assetName");
        return names;
    }();
    return byName;
}
