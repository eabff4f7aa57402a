/*
 * Turns the state of the debug start screen into JSON text and back, and moves that text to and
 * from the player preferences. Saving gathers the record from the rows and panels, serializes it
 * and stores it; loading parses the text, checks its version and only then touches the screen. The
 * writers build an ordered document, so members keep the order in which they are added. The
 * readers treat a missing member like null and throw a ShapeError for a wrong shape, which the
 * parse function turns into a reason. Writers and readers share member names only by spelling, so
 * a change belongs in both.
 */
#include "devtools/NetworkManagerUIPreset.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

#include "devtools/DebugNumberText.h"
#include "engine/json/JsonUtil.h"
#include "engine/log/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"

namespace {

using Out = nlohmann::ordered_json;
using In = nlohmann::json;
using Setting = NetworkManagerUI::DebugIngameInitialSetting;
using Character = InGameDebugPlayerSelectDropdown::Character;
using Equipment = InGameDebugEquipmentSelectorUI::EquipmentElement;
using Category = InGameDebugEquipmentSelectorUI::Category;
using Treasure = InGameDebugTreasureSelectorUI::TreasureInfo;
using AreaSave = InGameDebugAreaEnemyAdjusterUI::SaveData;
using RandomSave = InGameDebugRandomAreaSelectorUI::SaveData;

// Presets nest a few levels; deeper text is refused before parsing.
constexpr std::size_t kMaxDepth = 16;

// Used in both directions: CategoryName looks up the text by value, ReadCategory the value by
// text. A new category needs a row here, otherwise it is written as "None". Renaming a text makes
// presets that hold the old one unreadable, because ReadCategory refuses a name it cannot find.
constexpr std::pair<Category, const char*> kCategoryNames[] = {
    {Category::None, "None"},         {Category::Weapon, "Weapon"},   {Category::Armor, "Armor"},
    {Category::Necklace, "Necklace"}, {Category::Earring, "Earring"}, {Category::Arm, "Arm"},
    {Category::Boot, "Boot"},
};

// --- writing ---

// Floats as their shortest decimal form ("0.05", not the double nearest the float).
Out Float(float value) {
    // The trip through text changes the double that gets printed. The float 0.05f widened directly
    // would be 0.05000000074505806 and be dumped with all those digits; formatted as "0.05" and
    // read back, it becomes the double nearest 0.05 and is dumped as 0.05.
    return Out(std::stod(FormatDebugFloat(value)));
}

// The writer runs only on a present value, so it never has to handle absence itself. An absent
// optional becomes null, which Optional reads back as absent; an empty list stays distinct from
// that, as [].
template <class T, class F>
Out Nullable(const std::optional<T>& value, F write) {
    return value ? write(*value) : Out(nullptr);
}

template <class T, class F>
Out Array(const std::vector<T>& list, F write) {
    // Starts as an explicit array, because a default-constructed JSON value is null and an empty
    // list would then be written as null instead of [].
    Out array = Out::array();
    for (const T& item : list)
        array.push_back(write(item));
    return array;
}

// Two levels of arrays around the pair objects: one inner list holding kind 3 at level 2 becomes
// [[{"Key":3,"Value":2}]]. Empty inner lists are written as [] and so keep the positions of the
// lists after them.
Out Pairs(const DebugSkillLists& lists) {
    return Array(lists, [](const std::vector<DebugSkillLevel>& list) {
        return Array(list, [](const DebugSkillLevel& pair) {
            // The JSON library turns a braced list into an object only if each element is a
            // two-element list that starts with a string. An entry without its name would silently
            // turn the whole result into an array.
            return Out{{"Key", static_cast<int>(pair.first)}, {"Value", pair.second}};
        });
    });
}

// Same layout as for skills, but both halves are plain integers, so no cast is needed. SkillLists
// and TapItemLists read the two layouts back.
Out Pairs(const DebugTapItemLists& lists) {
    return Array(lists, [](const std::vector<std::pair<int, int>>& list) {
        return Array(list, [](const std::pair<int, int>& pair) {
            return Out{{"Key", pair.first}, {"Value", pair.second}};
        });
    });
}

// The Write overloads have to be wrapped in a lambda when handed to Array or Nullable, since the
// name of an overloaded function alone does not tell the template which one is meant.
Out Write(const Equipment& e) {
    return Out{
        {"EquipmentId", e.EquipmentId}, {"Level", e.Level}, {"Awakend", e.Awakend}, {"Rarity", e.Rarity}};
}

// The member names must match those in ReadCharacter, which passes the values by position to the
// constructor. Only the two rates go through Float; the other numbers are written as they are.
Out Write(const Character& c) {
    return Out{{"CharacterId", c.CharacterId},
               {"Level", c.Level},
               {"Evolution", c.Evolution},
               {"NFTRank", c.NFTRank},
               {"InvincibleType", c.InvincibleType},
               {"HpAdjustRate", Float(c.HpAdjustRate)},
               {"AttackAdjustRate", Float(c.AttackAdjustRate)},
               {"IsParticipantOnMulti", c.IsParticipantOnMulti}};
}

// Linear search through the small table. It never fails: a value without a row falls through to
// "None".
const char* CategoryName(Category category) {
    for (const auto& [value, name] : kCategoryNames)
        if (value == category) return name;
    return "None";
}

Out Write(const AreaSave& data) {
    // Object keys must be text, so the area number is converted: the items of area 12 are stored
    // under "12", and IntKeyed turns that back into 12. Creating the object first makes an empty
    // dictionary come out as {} rather than null.
    Out waves = Out::object();
    for (const auto& [area, items] : data.WaveItemDictionary)
        waves[std::to_string(area)] = Array(items, [](const InGameDebugAreaEnemyAdjusterUI::WaveItem& item) {
            return Out{{"AreaId", item.AreaId},
                       {"Wave", item.Wave},
                       {"HpRate", item.HpRate},
                       {"AttackRate", item.AttackRate}};
        });
    return Out{{"QuestId", data.QuestId},
               {"EnableAdjustRate", data.EnableAdjustRate},
               {"AreaItemList", Array(data.AreaItemList,
                                      [](const InGameDebugAreaEnemyAdjusterUI::AreaItem& item) {
                                          return Out{{"AreaId", item.AreaId},
                                                     {"HpRate", item.HpRate},
                                                     {"AttackRate", item.AttackRate}};
                                      })},
               {"WaveItemDictionary", waves}};
}

// Uses the same QuestId and EnableAdjustRate members as the area record above. A QuestId of -1 is
// written like any other number; it is the apply step that treats it as nothing to restore.
Out Write(const RandomSave& data) {
    return Out{{"QuestId", data.QuestId},
               {"EnableAdjustRate", data.EnableAdjustRate},
               {"SelectorItemList",
                Array(data.SelectorItemList, [](const InGameDebugRandomAreaSelectorUI::SelectorItem& item) {
                    return Out{{"AreaId", item.AreaId}, {"SelectIndex", item.SelectIndex}};
                })}};
}

// Keeps three states apart: true, false and null for a flag that was never set. OptionalBool is
// its counterpart.
Out Flag(const std::optional<bool>& flag) {
    return flag ? Out(*flag) : Out(nullptr);
}

// --- reading: a value of the wrong shape throws, naming the member ---

class ShapeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Being noreturn, it may end a function that must return a value, as in ReadCategory. The message
// starts with the member's name, for example "questId is not a number".
[[noreturn]] void Fail(std::string_view key, const std::string& what) {
    throw ShapeError(std::string(key) + " " + what);
}

// A missing member and one stored as null give the same result, so callers test only is_null().
// The reference points into the given document or to the static null, so it must not outlive the
// document. A parent that is not an object is an error, not an absence.
const In& Member(const In& object, std::string_view key) {
    static const In null;
    if (!object.is_object()) Fail(key, "is inside a value that is no object");
    const auto found = object.find(key);
    return found == object.end() ? null : *found;
}

// Two separate checks give two separate reasons: text or a boolean is "not a number", while a
// number for which ToNumber yields no T is "out of range". Null has to be handled by the caller,
// as it would fail the first check.
template <class T>
T Number(const In& value, std::string_view key) {
    if (!value.is_number()) Fail(key, "is not a number");
    const std::optional<T> number = engine::json::ToNumber<T>(value);
    if (!number) Fail(key, "is out of range");
    return *number;
}

// Missing or null gives 0, so a preset without the member still loads. Where 0 would be a real
// choice and absence needs another value, as with QuestId, the caller tests Member for null first.
int Int(const In& object, std::string_view key) {
    const In& value = Member(object, key);
    return value.is_null() ? 0 : Number<int>(value, key);
}

float FloatOf(const In& object, std::string_view key) {
    const In& value = Member(object, key);
    return value.is_null() ? 0.0f : Number<float>(value, key);
}

// Strict about the type: 0, 1 or "true" are refused rather than converted. Missing or null counts
// as false.
bool Bool(const In& object, std::string_view key) {
    const In& value = Member(object, key);
    if (value.is_null()) return false;
    if (!value.is_boolean()) Fail(key, "is not true or false");
    return value.get<bool>();
}

// Keeps absence visible instead of folding it into false, since the apply step has its own default
// for each flag: an absent enableEnemy switches enemies on, the other flags go off.
std::optional<bool> OptionalBool(const In& object, std::string_view key) {
    const In& value = Member(object, key);
    if (value.is_null()) return std::nullopt;
    return Bool(object, key);
}

// A nullable member read by `read`.
template <class F>
auto Optional(const In& object, std::string_view key, F read) -> std::optional<decltype(read(object))> {
    // The callback gets the member's value, not the parent object, and is not called for null. The
    // decltype in the signature only inspects the result type and does not run the callback.
    const In& value = Member(object, key);
    if (value.is_null()) return std::nullopt;
    return read(value);
}

// Reads the items in order and stops at the first bad one, whose exception abandons the whole
// list. The key serves only for the error text, so nested lists pass the name of the outer member.
// Null is refused here; Optional filters it out beforehand.
template <class F>
auto List(const In& value, std::string_view key, F read) {
    if (!value.is_array()) Fail(key, "is not a list");
    std::vector<decltype(read(value))> list;
    for (const In& item : value)
        list.push_back(read(item));
    return list;
}

// Converts an object key back to the number it was written from, for example "3" to 3. The message
// quotes the offending key, because the member name alone would not tell which entry is meant.
int Key(const std::string& text, std::string_view key) {
    const std::optional<int> number = ParseDebugInt(text);
    if (!number) Fail(key, "has the key \"" + text + "\", which is not a number");
    return *number;
}

// Counterpart of the std::to_string keys on the writing side. If two key texts give the same
// number, the entry read later replaces the earlier one, as the map is filled by assignment.
template <class F>
auto IntKeyed(const In& value, std::string_view key, F read) {
    if (!value.is_object()) Fail(key, "is not an object");
    std::map<int, decltype(read(value))> map;
    for (const auto& [name, item] : value.items())
        map[Key(name, key)] = read(item);
    return map;
}

// Reverses Pairs: the outer and inner positions are kept, and [[{"Key":3,"Value":2}]] gives one
// list with one pair of kind 3 and level 2. A missing "Key" or "Value" reads as 0. Errors about
// either list name the outer member, errors inside a pair name "Key" or "Value".
DebugSkillLists SkillLists(const In& value, std::string_view key) {
    return List(value, key, [key](const In& list) {
        return List(list, key, [key](const In& pair) {
            return DebugSkillLevel(static_cast<SkillDefs::Kind>(Int(pair, "Key")), Int(pair, "Value"));
        });
    });
}

DebugTapItemLists TapItemLists(const In& value, std::string_view key) {
    return List(value, key, [key](const In& list) {
        return List(list, key,
                    [](const In& pair) { return std::pair<int, int>(Int(pair, "Key"), Int(pair, "Value")); });
    });
}

// The values fill the struct by position, so their order has to follow the field order of
// EquipmentElement. Missing numbers become 0.
Equipment ReadEquipment(const In& value) {
    return Equipment{Int(value, "EquipmentId"), Int(value, "Level"), Int(value, "Awakend"),
                     Int(value, "Rarity")};
}

// The match is exact, including upper and lower case. An unknown name throws, so one bad category
// rejects the entire preset rather than dropping a single piece.
Category ReadCategory(const std::string& name) {
    for (const auto& [value, text] : kCategoryNames)
        if (name == text) return value;
    Fail("equipmentDictionary", "has the category \"" + name + "\"");
}

Character ReadCharacter(const In& value) {
    // The arguments are matched to the constructor by position, and many are plain integers, so
    // two swapped names would still compile. The order follows the one used in Write.
    return Character(Int(value, "CharacterId"), Int(value, "Level"), Int(value, "Evolution"),
                     Int(value, "NFTRank"), Int(value, "InvincibleType"), FloatOf(value, "HpAdjustRate"),
                     FloatOf(value, "AttackAdjustRate"), Bool(value, "IsParticipantOnMulti"));
}

AreaSave ReadAreaSave(const In& value) {
    AreaSave data;
    // -1 stands for no quest; plain Int would give 0 here, and the apply step would then take the
    // record for a real one and fill the panel.
    data.QuestId = Member(value, "QuestId").is_null() ? -1 : Int(value, "QuestId");
    data.EnableAdjustRate = Bool(value, "EnableAdjustRate");
    // A null or missing list leaves the default-constructed member as it is, while [] replaces it
    // with an empty list.
    if (const auto areas = Optional(value, "AreaItemList", [](const In& list) {
            return List(list, "AreaItemList", [](const In& item) {
                return InGameDebugAreaEnemyAdjusterUI::AreaItem{Int(item, "AreaId"), Int(item, "HpRate"),
                                                                Int(item, "AttackRate")};
            });
        }))
        data.AreaItemList = *areas;
    // Three layers: Optional handles null, IntKeyed the area keys, List the waves of one area. A
    // text of {"12":[{"AreaId":12,"Wave":1,"HpRate":100,"AttackRate":100}]} becomes key 12 with a
    // single item.
    if (const auto waves = Optional(value, "WaveItemDictionary", [](const In& map) {
            return IntKeyed(map, "WaveItemDictionary", [](const In& list) {
                return List(list, "WaveItemDictionary", [](const In& item) {
                    return InGameDebugAreaEnemyAdjusterUI::WaveItem{
                        Int(item, "AreaId"), Int(item, "Wave"), Int(item, "HpRate"), Int(item, "AttackRate")};
                });
            });
        }))
        data.WaveItemDictionary = *waves;
    return data;
}

RandomSave ReadRandomSave(const In& value) {
    RandomSave data;
    // Same rule as in ReadAreaSave: absence must become -1, not 0, for the apply step to skip the
    // record.
    data.QuestId = Member(value, "QuestId").is_null() ? -1 : Int(value, "QuestId");
    data.EnableAdjustRate = Bool(value, "EnableAdjustRate");
    if (const auto items = Optional(value, "SelectorItemList", [](const In& list) {
            return List(list, "SelectorItemList", [](const In& item) {
                return InGameDebugRandomAreaSelectorUI::SelectorItem{Int(item, "AreaId"),
                                                                     Int(item, "SelectIndex")};
            });
        }))
        data.SelectorItemList = *items;
    return data;
}

// Builds the record member by member and leaves by exception at the first one that does not fit,
// so a partly filled record never reaches a caller. Members it does not ask for are ignored. The
// version is only read here; comparing it is left to the loading side.
Setting Read(const In& root) {
    if (!root.is_object()) Fail("the preset", "is not an object");
    Setting s;
    const In& version = Member(root, "versionString");
    if (!version.is_null()) {
        if (!version.is_string()) Fail("versionString", "is not text");
        s.versionString = version.get<std::string>();
    }
    s.questId = Int(root, "questId");
    s.areaId = Int(root, "areaId");
    s.waveId = Int(root, "waveId");
    s.startTime = Int(root, "startTime");
    s.characterDataArray = Optional(root, "characterDataArray",
                                    [](const In& v) { return List(v, "characterDataArray", ReadCharacter); });
    // The outer keys are slot numbers, the inner ones category names, for example
    // {"1":{"Weapon":{...}}}. The inner level cannot use IntKeyed because its keys are names,
    // hence its own object check and loop.
    s.equipmentDictionary = Optional(root, "equipmentDictionary", [](const In& v) {
        return IntKeyed(v, "equipmentDictionary", [](const In& pieces) {
            if (!pieces.is_object()) Fail("equipmentDictionary", "holds a slot that is not an object");
            std::map<Category, Equipment> map;
            for (const auto& [name, piece] : pieces.items())
                map[ReadCategory(name)] = ReadEquipment(piece);
            return map;
        });
    });
    // Unlike the map above, each slot holds a plain list, so pieces keep their order and may
    // repeat.
    s.resonanceEquipmentDictionary = Optional(root, "resonanceEquipmentDictionary", [](const In& v) {
        return IntKeyed(v, "resonanceEquipmentDictionary", [](const In& list) {
            return List(list, "resonanceEquipmentDictionary", ReadEquipment);
        });
    });
    s.treasureList = Optional(root, "treasureList", [](const In& v) {
        return List(v, "treasureList", [](const In& t) {
            return Treasure(Int(t, "TreasureId"), Int(t, "RarityId"), Int(t, "Level"));
        });
    });
    s.attackSkillList =
        Optional(root, "attackSkillList", [](const In& v) { return SkillLists(v, "attackSkillList"); });
    s.supportSkillList =
        Optional(root, "supportSkillList", [](const In& v) { return SkillLists(v, "supportSkillList"); });
    s.resonanceSkillList =
        Optional(root, "resonanceSkillList", [](const In& v) { return SkillLists(v, "resonanceSkillList"); });
    s.tapItemList = Optional(root, "tapItemList", [](const In& v) { return TapItemLists(v, "tapItemList"); });
    s.areaEnemyAdjusterData = Optional(root, "areaEnemyAdjusterData", ReadAreaSave);
    s.randomAreaSelectorData = Optional(root, "randomAreaSelectorData", ReadRandomSave);
    s.comCount = Int(root, "comCount");
    s.enableEnemy = OptionalBool(root, "enableEnemy");
    s.enableUnpauseSkillUp = OptionalBool(root, "enableUnpauseSkillUp");
    s.enableSpawnerLine = OptionalBool(root, "enableSpawnerLine");
    s.enableRealTimeDebugUI = OptionalBool(root, "enableRealTimeDebugUI");
    s.debugDropDown = static_cast<NetworkManagerUI::DebugDropDown>(Int(root, "debugDropDown"));
    // The room number written by default is -1, so a missing member is given that value instead of
    // the 0 that Int would return.
    s.multiRoomNumber = Member(root, "multiRoomNumber").is_null() ? -1 : Int(root, "multiRoomNumber");
    s.damageRankingAttackSkillList = Optional(root, "damageRankingAttackSkillList", [](const In& v) {
        return SkillLists(v, "damageRankingAttackSkillList");
    });
    s.damageRankingSupportSkillList = Optional(root, "damageRankingSupportSkillList", [](const In& v) {
        return SkillLists(v, "damageRankingSupportSkillList");
    });
    s.assists = Optional(root, "assists", [](const In& v) {
        return List(v, "assists", [](const In& a) {
            return AssistCharacterInfo{Int(a, "Id"), Int(a, "Level"), Int(a, "Awakened"), Int(a, "NFTRank")};
        });
    });
    return s;
}

}  // namespace

// Every member is written, absent ones as null, so the text has the same top-level members
// whatever the screen held. A member added to the record needs a line here and one in Read;
// without the latter it would be stored but lost on loading.
std::string SerializeDebugIngameInitialSetting(const Setting& s) {
    Out json = Out::object();
    json["versionString"] = s.versionString ? Out(*s.versionString) : Out(nullptr);
    json["questId"] = s.questId;
    json["areaId"] = s.areaId;
    json["waveId"] = s.waveId;
    json["startTime"] = s.startTime;
    json["characterDataArray"] = Nullable(s.characterDataArray, [](const auto& list) {
        return Array(list, [](const Character& c) { return Write(c); });
    });
    // Each slot gets its own object, created even if the slot has no pieces, so an empty slot
    // survives as {}. Pieces are keyed by CategoryName, which means two categories with the same
    // text would overwrite each other.
    json["equipmentDictionary"] = Nullable(s.equipmentDictionary, [](const auto& slots) {
        Out map = Out::object();
        for (const auto& [slot, pieces] : slots) {
            Out byCategory = Out::object();
            for (const auto& [category, piece] : pieces)
                byCategory[CategoryName(category)] = Write(piece);
            map[std::to_string(slot)] = byCategory;
        }
        return map;
    });
    json["resonanceEquipmentDictionary"] = Nullable(s.resonanceEquipmentDictionary, [](const auto& slots) {
        Out map = Out::object();
        for (const auto& [slot, pieces] : slots)
            map[std::to_string(slot)] = Array(pieces, [](const Equipment& e) { return Write(e); });
        return map;
    });
    json["treasureList"] = Nullable(s.treasureList, [](const auto& list) {
        return Array(list, [](const Treasure& t) {
            return Out{{"TreasureId", t.TreasureId}, {"RarityId", t.RarityId}, {"Level", t.Level}};
        });
    });
    // Pairs is overloaded, so this lambda fixes the skill version once for the five skill members
    // below.
    const auto skills = [](const DebugSkillLists& lists) { return Pairs(lists); };
    json["attackSkillList"] = Nullable(s.attackSkillList, skills);
    json["supportSkillList"] = Nullable(s.supportSkillList, skills);
    json["resonanceSkillList"] = Nullable(s.resonanceSkillList, skills);
    json["tapItemList"] =
        Nullable(s.tapItemList, [](const DebugTapItemLists& lists) { return Pairs(lists); });
    json["areaEnemyAdjusterData"] =
        Nullable(s.areaEnemyAdjusterData, [](const AreaSave& d) { return Write(d); });
    json["randomAreaSelectorData"] =
        Nullable(s.randomAreaSelectorData, [](const RandomSave& d) { return Write(d); });
    json["comCount"] = s.comCount;
    json["enableEnemy"] = Flag(s.enableEnemy);
    json["enableUnpauseSkillUp"] = Flag(s.enableUnpauseSkillUp);
    json["enableSpawnerLine"] = Flag(s.enableSpawnerLine);
    json["enableRealTimeDebugUI"] = Flag(s.enableRealTimeDebugUI);
    json["debugDropDown"] = static_cast<int>(s.debugDropDown);
    json["multiRoomNumber"] = s.multiRoomNumber;
    json["damageRankingAttackSkillList"] = Nullable(s.damageRankingAttackSkillList, skills);
    json["damageRankingSupportSkillList"] = Nullable(s.damageRankingSupportSkillList, skills);
    json["assists"] = Nullable(s.assists, [](const auto& list) {
        return Array(list, [](const AssistCharacterInfo& a) {
            return Out{{"Id", a.Id}, {"Level", a.Level}, {"Awakened", a.Awakened}, {"NFTRank", a.NFTRank}};
        });
    });
    return json.dump();
}

// Failure is reported through the return value; a wrong shape does not escape as an exception. The
// reason is written only on failure and may be a null pointer if the caller does not need it. Its
// texts begin with "it" so that they can follow a colon in a log line.
std::optional<Setting> ParseDebugIngameInitialSetting(std::string_view text, std::string* reason) {
    const auto fail = [reason](std::string why) -> std::optional<Setting> {
        if (reason) *reason = std::move(why);
        return std::nullopt;
    };
    if (text.empty()) return fail("it is empty");
    // The deepest text the writer makes has five levels: the root, areaEnemyAdjusterData,
    // WaveItemDictionary, the list of one area and a wave item. The limit therefore leaves ample
    // room for real presets. The check has to come before TryParse to be of use.
    if (engine::json::NestsDeeperThan(text, kMaxDepth))
        return fail("it nests deeper than " + std::to_string(kMaxDepth));
    std::string error;
    const std::optional<In> parsed = engine::json::TryParse(text, &error);
    if (!parsed) return fail("it is not JSON: " + error);
    // Read would refuse null as well, but with the general message about the preset not being an
    // object; this gives the more exact reason.
    if (parsed->is_null()) return fail("it is null");
    try {
        return Read(*parsed);
    } catch (const ShapeError& shape) {
        return fail(std::string("it is of another shape: ") + shape.what());
    }
}

// --- the screen's side ---

NetworkManagerUI::DebugIngameInitialSetting NetworkManagerUI::CreateDebugIngameInitialSetting() {
    DebugIngameInitialSetting s;
    // Stamps the record with the current version; without it the loading side would reject what
    // was just saved.
    s.versionString = debugMenuSaveDataVersion;
    s.questId = GetSelectedQuestId();
    s.areaId = GetSelectedAreaId();
    s.waveId = GetSelectedWaveId();
    s.startTime = GetSelectedWaveStartTime();
    // The array gets exactly one entry per slot. A slot without a row adds a default Character so
    // that later entries keep their place: slot 3 is always index 2, which the apply step relies
    // on.
    s.characterDataArray.emplace();
    for (int slot = 1; slot <= NumPlayerSlot; ++slot) {
        InGameDebugPlayerSelectDropdown* row = GetPlayerRow(slot);
        s.characterDataArray->push_back(row ? row->GetSettingData() : Character());
    }
    // A panel that is not there leaves its members unset, and they are stored as null. The skill,
    // ranking and assist panels below follow the same pattern.
    if (const InGameDebugEquipmentSelectorUI* panel = debugEquipmentSelector.Get()) {
        s.equipmentDictionary = panel->GetDebugEquipmentDictionary();
        s.resonanceEquipmentDictionary = panel->GetResonanceEquipmentDictionary();
    }
    s.treasureList = GetTreasureSelectorUI()->GetSaveList();
    if (const InGameDebugSkillSelectorUI* panel = debugSkillSelector.Get()) {
        s.attackSkillList = panel->GetAttackSkillList();
        s.supportSkillList = panel->GetSupportSkillList();
        s.resonanceSkillList = panel->GetResonanceSkillList();
    }
    s.tapItemList = GetTapItemSelectorUI()->GetSaveList();
    s.areaEnemyAdjusterData = GetAreaEnemyAdjusterUI()->GetSaveData();
    s.randomAreaSelectorData = GetRandomAreaSelectorUI()->GetSaveData();
    s.comCount = MaxCom();
    s.enableEnemy = EnableEnemy();
    s.enableUnpauseSkillUp = EnableIseUnpauseSkillUp();
    s.enableSpawnerLine = EnableSpawnerDebugLine();
    s.enableRealTimeDebugUI = EnableRealTimeDebugUI();
    s.debugDropDown = GetDebudDropDown();
    s.multiRoomNumber = GetRoomNumber();
    if (const auto* panel = debugSkillSelectorForDamageRanking.Get()) {
        s.damageRankingAttackSkillList = panel->GetAttackSkillList();
        s.damageRankingSupportSkillList = panel->GetSupportSkillList();
    }
    if (const InGameDebugAssistSelector* panel = debugAssistSelector.Get()) s.assists = panel->GetAssists();
    return s;
}

// Overwrites the previous preset under the same key. Save comes after SetString so that it
// includes the new text.
void NetworkManagerUI::SaveDebugMenuSettings() {
    engine::PlayerPrefs::SetString(debugInGameInitialDataName,
                                   SerializeDebugIngameInitialSetting(CreateDebugIngameInitialSetting()));
    engine::PlayerPrefs::Save();
}

void NetworkManagerUI::LoadDebugMenuSettingSaveData() {
    // With nothing stored, the empty default leads to the reason "it is empty", so a first start
    // takes the same logged path as a damaged text and leaves the screen untouched.
    const std::string text = engine::PlayerPrefs::GetString(debugInGameInitialDataName, "");
    std::string reason;
    const std::optional<DebugIngameInitialSetting> setting = ParseDebugIngameInitialSetting(text, &reason);
    if (!setting) {
        engine::Debug::Log("NetworkManagerUI: the stored debug preset is ignored: " + reason);
        return;
    }
    // A missing version also differs from the expected text and is shown as "(none)". The apply
    // step repeats the test without a message; doing it here allows both versions to be logged.
    if (setting->versionString != debugMenuSaveDataVersion) {
        engine::Debug::Log("NetworkManagerUI: the stored debug preset is ignored: version " +
                           setting->versionString.value_or("(none)") + ", not " + debugMenuSaveDataVersion);
        return;
    }
    ApplyDebugMenuSettingSaveData(&*setting);
}

// Checks the pointer and the version itself, so a record that did not come through the loading
// function is held to the same rule. Nothing on the screen changes before that test has passed.
void NetworkManagerUI::ApplyDebugMenuSettingSaveData(const DebugIngameInitialSetting* setting) {
    if (!setting || setting->versionString != debugMenuSaveDataVersion) return;
    const DebugIngameInitialSetting& s = *setting;
    // Bounded by both the slot count and the stored length: an array of three entries fills slots
    // 1 to 3 and leaves the remaining rows alone. Entries with CharacterId 0, such as the
    // placeholders for missing rows, are skipped.
    if (s.characterDataArray)
        for (int slot = 1; slot <= NumPlayerSlot && slot <= static_cast<int>(s.characterDataArray->size());
             ++slot) {
            const Character& character = (*s.characterDataArray)[slot - 1];
            if (InGameDebugPlayerSelectDropdown* row = GetPlayerRow(slot); row && character.CharacterId != 0)
                row->SetCharacterParams(character);
        }
    // The optionals are passed on as they are, so the panel itself has to deal with absent
    // dictionaries. The skill and assist calls below do the same, while the treasure and tap item
    // calls are made only when a list is present.
    GetEquipmentSelectorUI()->SetDebugEquipmentDictionary(s.equipmentDictionary,
                                                          s.resonanceEquipmentDictionary);
    if (s.treasureList) GetTreasureSelectorUI()->FillTreasureDatasBySaveData(*s.treasureList);
    GetDebugSkillSelectorUI()->SetSkillListBySaveData(s.attackSkillList, s.supportSkillList,
                                                      s.resonanceSkillList);
    GetDebugSkillSelectorForDamageRankingUI()->SetSkillListBySaveData(s.damageRankingAttackSkillList,
                                                                      s.damageRankingSupportSkillList);
    GetDebugAssistSelector()->SetAssistsBySaveData(s.assists);
    if (s.tapItemList) GetTapItemSelectorUI()->SetTapItemListByDebugSave(*s.tapItemList);
    // Two ways to have nothing to restore: the record is absent, or it exists with QuestId -1,
    // meaning no quest. Both leave the panel as it is.
    if (s.areaEnemyAdjusterData && s.areaEnemyAdjusterData->QuestId != -1)
        GetAreaEnemyAdjusterUI()->FillTreasureDatasBySaveData(*s.areaEnemyAdjusterData);
    if (s.randomAreaSelectorData && s.randomAreaSelectorData->QuestId != -1)
        GetRandomAreaSelectorUI()->FillTreasureDatasBySaveData(*s.randomAreaSelectorData);
    SetMapSelectValue(s.questId, s.areaId, s.waveId, s.startTime);
    if (engine::Dropdown* partners = comDropdown.Get()) partners->SetValue(s.comCount);
    // Enemies default to on when the preset holds no value, in contrast to the three toggles
    // below, which default to off.
    if (engine::Toggle* toggle = enableEnemyToggle.Get()) toggle->SetIsOn(s.enableEnemy.value_or(true));
    if (engine::Toggle* toggle = useUnpauseSkillUp.Get())
        toggle->SetIsOn(s.enableUnpauseSkillUp.value_or(false));
    if (engine::Toggle* toggle = enableSpawnerLineToggle.Get())
        toggle->SetIsOn(s.enableSpawnerLine.value_or(false));
    if (engine::Toggle* toggle = enableRealTimeDebugUI.Get())
        toggle->SetIsOn(s.enableRealTimeDebugUI.value_or(false));
    if (engine::Dropdown* modes = debugDropDown.Get()) modes->SetValue(static_cast<int>(s.debugDropDown));
    // Runs after the rows, panels, map selection and toggles have been set, so whatever the decks
    // and stats take from the screen is already the preset's. Moving it up could refresh them from
    // the previous values.
    for (const auto& entry : playerTypeDropDowns) {
        UpdateEditPlayerDeck(entry.first);
        UpdatePlayerStats(entry.first);
    }
    ApplyBuffInfo();
    SetRoomNumber(s.multiRoomNumber);
}
