/*
 * Answers which deck member wears or resonates an equipment piece, and builds the record a deck is
 * saved with. The yes/no checks run over the deck handed in or, when it is null, over the deck
 * list cached in PlayerDataManager. Worn ids and resonance slots are reached by category through
 * EquipmentSlotFields, so the loops name no single slot. UpdateResonance belongs after a change of
 * worn ids: it edits the deck in place, using GetResonanceFromPlayerData to find what the cached
 * deck of that number holds for each piece.
 */
#include "outgame/party/DeckUtility.h"

#include "backend/cache/PlayerDataManager.h"
#include "outgame/ui/equipment/EquipmentSlotFields.h"

using KorvoFunctionApp::ResDeckCharacterData;
using KorvoFunctionApp::ResDeckData;
using KorvoFunctionApp::ResonanceSlotData;

namespace {

const std::optional<std::vector<ResDeckData>>& CachedDecks() {
    return PlayerDataManager::Instance()->DeckList;
}

// The search stops at the first member that passes the check. A given deck is searched alone, even
// if it has no members; the cached list is read only for a null deck.
template <typename Check>
bool AnyMember(const std::string& instanceId, const ResDeckData* deck, Check check) {
    const auto inDeck = [&](const ResDeckData& d) {
        if (!d.deckChara) return false;
        for (const ResDeckCharacterData& member : *d.deckChara)
            if (check(instanceId, member)) return true;
        return false;
    };
    if (deck) return inDeck(*deck);
    if (const auto& decks = CachedDecks())
        for (const ResDeckData& d : *decks)
            if (inDeck(d)) return true;
    return false;
}

}  // namespace

// The result points into the deck's own member list, so edits through it change the deck, and it
// goes stale once that list is resized or replaced.
ResDeckCharacterData* DeckUtility::GetDeckCharacterData(ResDeckData* deck, int characterId) {
    if (!deck || !deck->deckChara) return nullptr;
    for (ResDeckCharacterData& member : *deck->deckChara)
        if (member.characterData && member.characterData->characterId == characterId) return &member;
    return nullptr;
}

// Stricter than CheckEquippedTargetId: a member without a character record is passed over even if
// its charaEquip still names the piece.
ResDeckCharacterData* DeckUtility::GetEquippedCharacterData(ResDeckData& deck,
                                                            const std::string& instanceId) {
    if (!deck.deckChara) return nullptr;
    for (ResDeckCharacterData& member : *deck.deckChara)
        if (member.characterData && CheckEquippedDeckCharacterData(instanceId, member)) return &member;
    return nullptr;
}

KorvoFunctionApp::SetDeckInfo DeckUtility::ConvertToSetDeckInfo(const ResDeckData& deck) {
    KorvoFunctionApp::SetDeckInfo info;
    info.deckNumber = deck.deckNumber;
    info.deckName = deck.deckName;
    // Set before the test below, so a deck without members yields an empty list and not a missing
    // one. The assist list differs: it stays unset when the deck has none.
    info.deckChara.emplace();
    if (deck.deckChara)
        for (const ResDeckCharacterData& member : *deck.deckChara) {
            if (!member.characterData) continue;
            KorvoFunctionApp::DeckCharacterData sent;
            sent.position = member.position;
            sent.characterDataId = member.characterData->uniqueId;
            sent.charaEquip = member.charaEquip;
            sent.resonance = member.resonance;
            info.deckChara->push_back(std::move(sent));
        }
    if (!deck.deckAssistChara) return info;
    info.deckAssistChara.emplace();
    for (const KorvoFunctionApp::ResDeckAssistCharacterData& assist : *deck.deckAssistChara) {
        KorvoFunctionApp::DeckAssistCharacterData sent;
        sent.position = assist.position;
        // An assist slot without a character is still sent, with its position and no id, whereas
        // an empty member is dropped.
        if (assist.assistCharaData) sent.assistCharacterDataId = assist.assistCharaData->uniqueId;
        info.deckAssistChara->push_back(sent);
    }
    return info;
}

bool DeckUtility::CheckEquippedTargetId(const std::string& instanceId, const ResDeckData* deck) {
    return AnyMember(instanceId, deck, [](const std::string& id, const ResDeckCharacterData& member) {
        return CheckEquippedDeckCharacterData(id, member);
    });
}

bool DeckUtility::CheckResonatedTargetId(const std::string& instanceId, const ResDeckData* deck) {
    return AnyMember(instanceId, deck, [](const std::string& id, const ResDeckCharacterData& member) {
        return CheckResonatedDeckCharacterData(id, &member);
    });
}

bool DeckUtility::CheckEquippedDeckCharacterData(const std::string& instanceId,
                                                 const ResDeckCharacterData& member) {
    if (!member.charaEquip) return false;
    for (auto category : EquipmentSlotFields::kAllCategories)
        if (const auto& id = *EquipmentSlotFields::WornId(*member.charaEquip, category);
            id && *id == instanceId)
            return true;
    return false;
}

bool DeckUtility::CheckResonatedDeckCharacterData(const std::string& instanceId,
                                                  const ResDeckCharacterData* member) {
    // An empty id is turned away here, while the worn check above compares it like any other.
    if (instanceId.empty() || !member || !member->resonance) return false;
    for (auto category : EquipmentSlotFields::kAllCategories) {
        const auto& slots = *EquipmentSlotFields::SlotRecord(*member->resonance, category);
        if (!slots) continue;
        // Holds has to come first, since it guards the dereference of the optional slot.
        for (const std::optional<std::string>* slot : EquipmentSlotFields::Slots(*slots))
            if (EquipmentSlotFields::Holds(*slot) && **slot == instanceId) return true;
    }
    return false;
}

void DeckUtility::UpdateResonance(ResDeckData& deck) {
    if (!deck.deckChara) return;
    for (ResDeckCharacterData& member : *deck.deckChara) {
        if (!member.charaEquip) continue;
        for (auto category : EquipmentSlotFields::kAllCategories) {
            const auto& id = *EquipmentSlotFields::WornId(*member.charaEquip, category);
            // A category with nothing worn keeps its present slot record, and a member without a
            // resonance record is not given one.
            if (!EquipmentSlotFields::Holds(id) || !member.resonance) continue;
            *EquipmentSlotFields::SlotRecord(*member.resonance, category) =
                GetResonanceFromPlayerData(deck.deckNumber, *id, category);
        }
    }
}

// The search goes by piece, not by character: if the first member wore it in the cached deck and
// the second wears it now, the second gets the first one's slots. The result is never null.
std::shared_ptr<ResonanceSlotData> DeckUtility::GetResonanceFromPlayerData(int deckNumber,
                                                                           const std::string& instanceId,
                                                                           Category category) {
    if (const auto& decks = CachedDecks())
        for (const ResDeckData& cached : *decks) {
            if (cached.deckNumber != deckNumber || !cached.deckChara) continue;
            for (const ResDeckCharacterData& member : *cached.deckChara) {
                if (!member.charaEquip) continue;
                const auto& id = *EquipmentSlotFields::WornId(*member.charaEquip, category);
                if (!id || *id != instanceId) continue;
                // The cached record itself is returned, not a copy, so the edited deck and the
                // cached one then share it.
                if (member.resonance)
                    if (const auto& slots = *EquipmentSlotFields::SlotRecord(*member.resonance, category))
                        return slots;
                return std::make_shared<ResonanceSlotData>();
            }
        }
    return std::make_shared<ResonanceSlotData>();
}
