/*
 * Returns a capacity of 1 or more unchanged; 0 or -3, for example, logs a warning and returns 1.
 */
#include "ingame/catalogue/pools/PoolCapacity.h"

#include <string>

#include "engine/log/Debug.h"

int SoundPoolCapacity(std::string_view kindName, int capacity) {
    if (capacity >= 1) return capacity;
    engine::Debug::LogWarning("[ObjectPools] The pool of " + std::string(kindName) +
                              " was given the capacity " + std::to_string(capacity) + "; it keeps 1");
    return 1;
}
