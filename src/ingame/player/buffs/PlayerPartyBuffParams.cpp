/*
 * Both register calls feed one template that overwrites a slot and adds up that kind's row again,
 * so the getters only read a stored total.
 */
#include "ingame/player/buffs/PlayerPartyBuffParams.h"

template <class T>
void PlayerPartyBuffParams::Register(std::array<std::array<T, kNumPlayers>, kNumKind>& slots,
                                     std::array<T, kNumKind>& sums, int playerId, EffectKind kind, T effect) {
    const int k = Index(kind);
    if (k < 0 || k >= kNumKind || playerId < 1 || playerId > kNumPlayers) return;
    slots[k][playerId - 1] = effect;
    // Adding from zero keeps a replaced value out: 5, 0, 3, 0 gives 8, and player 1 changing to 2
    // gives 5.
    T sum{};
    for (const T slot : slots[k])
        sum += slot;
    sums[k] = sum;
}

void PlayerPartyBuffParams::RegisterEffectRate(int playerId, EffectKind kind, float effectRate) {
    Register(playerEffectRateArray, cachedEffectRateArray, playerId, kind, effectRate);
}

void PlayerPartyBuffParams::RegisterEffectValue(int playerId, EffectKind kind, int effectValue) {
    Register(playerEffectValueArray, cachedEffectValueArray, playerId, kind, effectValue);
}
