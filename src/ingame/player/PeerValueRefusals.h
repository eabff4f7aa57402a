#pragma once
// The values peers published for players that this device refused: one warning per key and
// sender actor (the key names the player), so a peer that keeps sending a bad value is told once.
#include <set>
#include <string>
#include <utility>

class PeerValueRefusals {
  public:
    // Logs "[tag] Refused <what> from actor <sender>: <why>; nothing changed" the first time the
    // pair (key, sender) is refused; later refusals of the pair are silent.
    void Refuse(const std::string& tag, const std::string& key, int sender, const std::string& what,
                const std::string& why);
    void Clear() { refused_.clear(); }

  private:
    std::set<std::pair<std::string, int>> refused_;
};
