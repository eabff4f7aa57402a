#pragma once
// The party-wide sums of the buffs one member grants the whole party: each player's contribution
// by kind and the sum over the four slots, recomputed at every registration.
#include <array>

class PlayerPartyBuffParams {
  public:
    enum class EffectKind : int { MaxUpUp = 0, AttackUp = 1, NumKind = 2 };
    static constexpr int kNumPlayers = 4;

    // Replaces the player's contribution (player ids 1 to 4; another id is ignored).
    void RegisterEffectRate(int playerId, EffectKind kind, float effectRate);
    void RegisterEffectValue(int playerId, EffectKind kind, int effectValue);
    float GetEffectRate(EffectKind kind) const { return cachedEffectRateArray[Index(kind)]; }
    int GetEffectValue(EffectKind kind) const { return cachedEffectValueArray[Index(kind)]; }

  private:
    static constexpr int kNumKind = static_cast<int>(EffectKind::NumKind);
    static int Index(EffectKind kind) { return static_cast<int>(kind); }
    template <class T>
    static void Register(std::array<std::array<T, kNumPlayers>, kNumKind>& slots,
                         std::array<T, kNumKind>& sums, int playerId, EffectKind kind, T effect);

    std::array<std::array<float, kNumPlayers>, kNumKind> playerEffectRateArray{};
    std::array<std::array<int, kNumPlayers>, kNumKind> playerEffectValueArray{};
    std::array<float, kNumKind> cachedEffectRateArray{};
    std::array<int, kNumKind> cachedEffectValueArray{};
};
