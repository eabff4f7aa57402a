#pragma once
// Catalogue kinds of the in-game objects made from object templates. Enemy attack rows name
// their object by the member name, so the names are listed (EnumMembers) and must stay spelled as
// they are. The catalogue has the values 0 to 705; only the members that master rows name so far
// are declared, the other values read as plain numbers.
// LoadedObjects, with its member names (NameOf), is generated from content/masterdata/kinds.enums.
#include "masterdata/definitions/IngameManagerDefsLoadedObjects.gen.h"
