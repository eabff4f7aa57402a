#pragma once
// Enumerations of assist characters; the party edit's AssistDefine brings them in with `using`.
namespace AssistDefineDefs {

// The rarity of an assist character (the rarity columns of the assist tables).
enum class Rarity : int {
    A = 1,
    S = 2,
    SS = 3,
};

}  // namespace AssistDefineDefs
