#include "PlayerForm.h"

#include <algorithm>
#include <limits>
#include <set>

#include "MemberRules.h"
#include "backend/records/BackendEnums.h"
#include "engine/platform/FileUtil.h"
#include "engine/text/ParseWhole.h"

namespace localserver {

namespace {

using KorvoFunctionApp::FeatureType;
using nlohmann::json;

constexpr std::int64_t kMaxWhole = std::numeric_limits<std::int32_t>::max();
// The stamina cap.
constexpr int kMaxStamina = 999;
constexpr int kDeckCount = 5;
// RarityEnum: N 1 to GR 6.
constexpr int kLowestRarity = 1;
constexpr int kHighestRarity = 6;
constexpr int kFirstFeature = static_cast<int>(FeatureType::Chara);
constexpr int kLastFeature = static_cast<int>(FeatureType::UnlockAssistSlot6);

[[noreturn]] void Fail(const std::string& member, const std::string& why) {
    throw FormError(member + " " + why);
}

// The integer member of the object within [min, max]; none when absent.
std::optional<int> Whole(const json& object, std::string_view name, std::int64_t min, std::int64_t max,
                         const std::string& path) {
    if (object.find(name) == object.end()) return std::nullopt;
    const std::string broken = BrokenRule({name, MemberKind::Integer, min, max}, object);
    if (!broken.empty()) Fail(path + std::string(name), broken);
    return object.find(name)->get<int>();
}

int RequiredWhole(const json& object, std::string_view name, std::int64_t min, std::int64_t max,
                  const std::string& path) {
    const std::optional<int> value = Whole(object, name, min, max, path);
    if (!value) Fail(path + std::string(name), "is missing");
    return *value;
}

void Take(int& into, const json& object, std::string_view name, std::int64_t min, std::int64_t max,
          const std::string& path = "") {
    if (const std::optional<int> value = Whole(object, name, min, max, path)) into = *value;
}

// The member when present, of the JSON kind asked for.
const json* Section(const json& form, const char* name, json::value_t kind) {
    const auto it = form.find(name);
    if (it == form.end()) return nullptr;
    if (it->type() != kind) Fail(name, kind == json::value_t::array ? "is not an array" : "is not an object");
    return &*it;
}

// The entries of an array section, each an object, with their paths ("characters[2].").
template <class Visit>
void EachObject(const json& list, const std::string& name, Visit visit) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string path = name + "[" + std::to_string(i) + "]";
        if (!list[i].is_object()) Fail(path, "is not an object");
        visit(list[i], path + ".");
    }
}

// The key of an object section as an id (a whole number from 1).
int KeyId(const std::string& key, const std::string& name) {
    const std::optional<int> id = engine::text::ParseWhole<int>(key);
    if (!id || *id < 1) Fail(name + "." + key, "is not an id (a whole number from 1)");
    return *id;
}

std::vector<OwnedCharacter> ReadCharacters(const json& list, const std::string& name) {
    std::vector<OwnedCharacter> characters;
    std::set<int> seen;
    EachObject(list, name, [&](const json& entry, const std::string& path) {
        OwnedCharacter character;
        character.id = RequiredWhole(entry, "id", 1, kMaxWhole, path);
        if (!seen.insert(character.id).second) Fail(path + "id", "repeats " + std::to_string(character.id));
        Take(character.level, entry, "level", 1, kMaxWhole, path);
        Take(character.awakening, entry, "awakening", 0, kMaxWhole, path);
        characters.push_back(character);
    });
    std::sort(characters.begin(), characters.end(),
              [](const OwnedCharacter& a, const OwnedCharacter& b) { return a.id < b.id; });
    return characters;
}

std::vector<OwnedEquipment> ReadEquipment(const json& list) {
    std::vector<OwnedEquipment> pieces;
    EachObject(list, "equipment", [&](const json& entry, const std::string& path) {
        OwnedEquipment piece;
        piece.uid = static_cast<std::int64_t>(pieces.size()) + 1;
        piece.id = RequiredWhole(entry, "id", 1, kMaxWhole, path);
        Take(piece.level, entry, "level", 1, kMaxWhole, path);
        Take(piece.rarity, entry, "rarity", kLowestRarity, kHighestRarity, path);
        pieces.push_back(piece);
    });
    return pieces;
}

std::vector<DeckRecord> ReadDecks(const json& list) {
    std::vector<DeckRecord> decks;
    for (int number = 1; number <= kDeckCount; ++number)
        decks.emplace_back().number = number;
    std::set<int> seen;
    EachObject(list, "decks", [&](const json& entry, const std::string& path) {
        const int number = RequiredWhole(entry, "deckNumber", 1, kDeckCount, path);
        if (!seen.insert(number).second) Fail(path + "deckNumber", "repeats deck " + std::to_string(number));
        DeckRecord& deck = decks[static_cast<std::size_t>(number - 1)];
        const auto members = entry.find("characters");
        if (members == entry.end()) return;
        if (!members->is_array()) Fail(path + "characters", "is not an array");
        for (std::size_t slot = 0; slot < members->size(); ++slot) {
            const json& member = (*members)[slot];
            const std::string at = path + "characters[" + std::to_string(slot) + "]";
            if (!member.is_number_integer() || member.get<std::int64_t>() < 1 ||
                member.get<std::int64_t>() > kMaxWhole)
                Fail(at, "is not a character id (a whole number from 1)");
            const int id = member.get<int>();
            if (std::find(deck.characters.begin(), deck.characters.end(), id) != deck.characters.end())
                Fail(at, "repeats character " + std::to_string(id) + " in the deck");
            deck.characters.push_back(id);
        }
    });
    return decks;
}

std::map<int, int> ReadItems(const json& items) {
    std::map<int, int> counts;
    for (auto it = items.begin(); it != items.end(); ++it) {
        counts[KeyId(it.key(), "items")] = *Whole(items, it.key(), 0, kMaxWhole, "items.");
    }
    return counts;
}

std::vector<StageProgress> ReadStages(const json& stages) {
    std::vector<StageProgress> progress;
    for (auto it = stages.begin(); it != stages.end(); ++it) {
        const std::string path = "stages." + it.key();
        StageProgress stage;
        stage.stageId = KeyId(it.key(), "stages");
        if (!it.value().is_object()) Fail(path, "is not an object");
        Take(stage.clearCount, it.value(), "clearCount", 0, kMaxWhole, path + ".");
        Take(stage.playCount, it.value(), "playCount", 0, kMaxWhole, path + ".");
        progress.push_back(stage);
    }
    std::sort(progress.begin(), progress.end(),
              [](const StageProgress& a, const StageProgress& b) { return a.stageId < b.stageId; });
    return progress;
}

std::vector<int> ReadFeatures(const json& list) {
    std::set<int> features;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = "features[" + std::to_string(i) + "]";
        if (!list[i].is_number_integer() || list[i].get<std::int64_t>() < kFirstFeature ||
            list[i].get<std::int64_t>() > kLastFeature)
            Fail(at, "is not a feature type (" + std::to_string(kFirstFeature) + ".." +
                         std::to_string(kLastFeature) + ")");
        if (!features.insert(list[i].get<int>()).second) Fail(at, "repeats " + list[i].dump());
    }
    return {features.begin(), features.end()};
}

json CharactersJson(const std::vector<OwnedCharacter>& characters) {
    json list = json::array();
    for (const OwnedCharacter& character : characters)
        list.push_back(
            {{"id", character.id}, {"level", character.level}, {"awakening", character.awakening}});
    return list;
}

// The first id of the list without its row, as "<name>[i].id N has no row in <table>".
template <class Entry, class Has>
std::string FirstWithoutRow(const std::vector<Entry>& entries, const char* name, const char* table, Has has) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!has(entries[i].id))
            return std::string(name) + "[" + std::to_string(i) + "].id " + std::to_string(entries[i].id) +
                   " has no row in " + table;
    return {};
}

}  // namespace

PlayerForm ReadPlayerForm(const json& form, const PlayerForm& base) {
    if (!form.is_object()) throw FormError("the form is not a JSON object");
    PlayerForm player = base;
    Take(player.level, form, "level", 1, kMaxWhole);
    Take(player.exp, form, "exp", 0, kMaxWhole);
    Take(player.ap, form, "ap", 0, kMaxStamina);
    Take(player.maxAp, form, "maxAp", 0, kMaxStamina);
    Take(player.gold, form, "gold", 0, kMaxWhole);
    if (const json* gems = Section(form, "gems", json::value_t::object)) {
        Take(player.gemsPaid, *gems, "paid", 0, kMaxWhole, "gems.");
        Take(player.gemsUnpaid, *gems, "unpaid", 0, kMaxWhole, "gems.");
    }
    PlayerHoldings& holdings = player.holdings;
    if (const json* list = Section(form, "characters", json::value_t::array))
        holdings.characters = ReadCharacters(*list, "characters");
    if (const json* list = Section(form, "assists", json::value_t::array))
        holdings.assists = ReadCharacters(*list, "assists");
    if (const json* items = Section(form, "items", json::value_t::object)) holdings.items = ReadItems(*items);
    if (const json* list = Section(form, "equipment", json::value_t::array))
        holdings.equipment = ReadEquipment(*list);
    if (const json* list = Section(form, "decks", json::value_t::array)) holdings.decks = ReadDecks(*list);
    if (const json* stages = Section(form, "stages", json::value_t::object))
        holdings.stages = ReadStages(*stages);
    if (const json* list = Section(form, "features", json::value_t::array))
        holdings.features = ReadFeatures(*list);

    for (const DeckRecord& deck : holdings.decks)
        for (std::size_t slot = 0; slot < deck.characters.size(); ++slot)
            if (std::none_of(holdings.characters.begin(), holdings.characters.end(),
                             [&](const OwnedCharacter& owned) { return owned.id == deck.characters[slot]; }))
                Fail(
                    "decks[" + std::to_string(deck.number - 1) + "].characters[" + std::to_string(slot) + "]",
                    "names character " + std::to_string(deck.characters[slot]) +
                        ", which is not among the characters");
    return player;
}

json WritePlayerForm(const PlayerForm& form) {
    const PlayerHoldings& holdings = form.holdings;
    json items = json::object();
    for (const auto& [id, count] : holdings.items)
        items[std::to_string(id)] = count;
    json equipment = json::array();
    for (const OwnedEquipment& piece : holdings.equipment)
        equipment.push_back({{"id", piece.id}, {"level", piece.level}, {"rarity", piece.rarity}});
    json decks = json::array();
    for (const DeckRecord& deck : holdings.decks) {
        json& written =
            decks.emplace_back(json{{"deckNumber", deck.number}, {"characters", deck.characters}});
        if (!deck.name.empty()) written["name"] = deck.name;
        // [slot, category, uid] of each worn piece, [slot, resonance slot, uid] of each resonance.
        for (const auto& [slot, pieces] : deck.worn)
            for (const auto& [category, uid] : pieces)
                written["worn"].push_back({slot, category, uid});
        for (const auto& [slot, pieces] : deck.resonance)
            for (const auto& [index, uid] : pieces)
                written["resonance"].push_back({slot, index, uid});
        for (const auto& [slot, assistId] : deck.assists)
            written["assists"][std::to_string(slot)] = assistId;
    }
    json stages = json::object();
    for (const StageProgress& stage : holdings.stages)
        stages[std::to_string(stage.stageId)] = {{"clearCount", stage.clearCount},
                                                 {"playCount", stage.playCount}};
    return {{"level", form.level},
            {"exp", form.exp},
            {"ap", form.ap},
            {"maxAp", form.maxAp},
            {"gold", form.gold},
            {"gems", {{"paid", form.gemsPaid}, {"unpaid", form.gemsUnpaid}}},
            {"characters", CharactersJson(holdings.characters)},
            {"assists", CharactersJson(holdings.assists)},
            {"items", items},
            {"equipment", equipment},
            {"decks", decks},
            {"stages", stages},
            {"features", holdings.features}};
}

std::string MissingRow(const PlayerForm& form, const ServerMasterData& master) {
    const PlayerHoldings& holdings = form.holdings;
    std::string missing = FirstWithoutRow(holdings.characters, "characters", "master_characters",
                                          [&](int id) { return master.HasCharacter(id); });
    if (missing.empty())
        missing = FirstWithoutRow(holdings.assists, "assists", "master_assist_characters",
                                  [&](int id) { return master.HasAssistCharacter(id); });
    if (missing.empty())
        missing = FirstWithoutRow(holdings.equipment, "equipment", "master_equipments",
                                  [&](int id) { return master.HasEquipment(id); });
    for (const auto& [id, count] : holdings.items)
        if (missing.empty() && !master.HasItem(id))
            missing = "items." + std::to_string(id) + " has no row in master_items";
    for (const StageProgress& stage : holdings.stages)
        if (missing.empty() &&
            std::none_of(master.Quests().begin(), master.Quests().end(),
                         [&](const MasterQuest& quest) { return quest.id == stage.stageId; }))
            missing = "stages." + std::to_string(stage.stageId) + " has no row in master_quests";
    return missing;
}

std::optional<PlayerForm> LoadStarterSet(const std::string& path, const ServerMasterData& master,
                                         std::string* error) {
    const auto fail = [&](const std::string& why) -> std::optional<PlayerForm> {
        if (error) *error = "the starter set " + path + ": " + why;
        return std::nullopt;
    };
    std::string why;
    const std::optional<std::string> text = engine::FileUtil::ReadAllBytes(path, &why);
    if (!text) return fail("cannot be read (" + why + ")");
    const json form = json::parse(*text, nullptr, false);
    if (form.is_discarded()) return fail("is not JSON");

    PlayerForm base;
    base.holdings.decks = ReadDecks(json::array());
    for (int feature = kFirstFeature; feature <= kLastFeature; ++feature)
        if (std::none_of(master.FeatureOpenConditions().begin(), master.FeatureOpenConditions().end(),
                         [&](const MasterFeatureOpenCondition& row) { return row.feature_type == feature; }))
            base.holdings.features.push_back(feature);
    try {
        PlayerForm starter = ReadPlayerForm(form, base);
        if (const std::string missing = MissingRow(starter, master); !missing.empty()) return fail(missing);
        return starter;
    } catch (const FormError& broken) {
        return fail(broken.what());
    }
}

}  // namespace localserver
