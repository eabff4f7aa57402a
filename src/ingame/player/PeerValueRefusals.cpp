/*
 * Limits refusal warnings by remembering each key and sender; a pair already remembered stays
 * silent even when the reason differs, until Clear.
 */
#include "ingame/player/PeerValueRefusals.h"

#include "engine/log/Debug.h"

void PeerValueRefusals::Refuse(const std::string& tag, const std::string& key, int sender,
                               const std::string& what, const std::string& why) {
    if (!refused_.emplace(key, sender).second) return;
    engine::Debug::LogWarning("[" + tag + "] Refused " + what + " from actor " + std::to_string(sender) +
                              ": " + why + "; nothing changed");
}
