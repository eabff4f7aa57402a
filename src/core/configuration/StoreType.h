#pragma once
// The store a build sells through, as the back end numbers it.

enum class StoreType : int {
    Apple = 1,
    Google = 2,
    All = 3,
    None = 99,
};
