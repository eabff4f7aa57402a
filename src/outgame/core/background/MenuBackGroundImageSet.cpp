/*
 * Tells whether this picture serves a category; an empty list serves none.
 */
#include "outgame/core/background/MenuBackGroundImageSet.h"

#include <algorithm>

bool MenuBackGroundImageSet::Shows(OutGameManagerDefs::MenuCategory category) const {
    return std::find(menuCategories.begin(), menuCategories.end(), category) != menuCategories.end();
}
