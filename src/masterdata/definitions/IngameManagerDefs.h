#pragma once
// Catalogue kinds of the in-game objects made from object templates. Enemy attack rows name
// their object by the member name, so the names are listed (EnumMembers) and must stay spelled as
// they are. The 706 members have the values 0 to 705; LoadedObjects, with its member names
// (NameOf), is generated from content/masterdata/catalogue.table with the object templates.
#include "masterdata/definitions/IngameManagerDefsLoadedObjects.gen.h"
