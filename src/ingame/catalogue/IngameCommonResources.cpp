/*
 * Derives a template's asset name from its address and looks catalogue entries up by kind, the
 * throwing lookup being built on the one that returns null.
 */
#include "ingame/catalogue/IngameCommonResources.h"

#include "core/errors/StandardErrors.h"
#include "core/utility/EnumExtensions.h"

std::string_view IngameCommonResource::AssetName() const {
    const size_t slash = address.rfind('/');
    // Folders are cut before the extension, so a dot in a folder name does no harm:
    // "Fx.old/Bomb.v2.prefab" gives "Bomb.v2".
    const std::string_view name = slash == std::string_view::npos ? address : address.substr(slash + 1);
    const size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(0, dot);
}

const IngameCommonResource* IngameCommonResourceTable::Find(Kind kind) const {
    const auto it = entries_.find(kind);
    return it == entries_.end() ? nullptr : &it->second;
}

const IngameCommonResource& IngameCommonResourceTable::operator[](Kind kind) const {
    if (const IngameCommonResource* entry = Find(kind)) return *entry;
    throw KeyNotFoundException("the in-game catalogue has no template of " + NameOf(kind));
}
