#pragma once
// The sprite animator trigger hashes shared by the regular monsters' behaviours, computed once at
// start-up from the trigger names.
class SpriteAnimation {
  public:
    static constexpr int InvalidHash = -1;
    static const int hashToWalk;
    static const int hashToDown;
    static const int hashToStop;
    static const int hashToDead;
    static const int hashToSave;
    static const int hashToDash;
    static const int hashToAttack;
    static const int hashToIdle;
};
