#pragma once
// The values one character of the character list is ordered and filtered by: its element, and for
// a released character its battle power, level, HP and attack (zeros for one not released). The
// cell itself shows what the portrait shows.
class CharacterStatusData {
  public:
    CharacterStatusData(int id, int attribute, int fight, int level, int hp, int attack, bool isReleased)
        : Id(id),
          Element(attribute),
          BattlePower(fight),
          Level(level),
          Hp(hp),
          Attack(attack),
          IsReleased(isReleased) {}

    int Id;
    int Element;
    int BattlePower;
    int Level;
    int Hp;
    int Attack;
    bool IsReleased;
};
