// The text grammars of master-data columns: the quest-area texts (one per line of the input, the
// first byte giving the wave count) through Initialize and every read of what they give, and the
// colon, pair and skill lists.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzInput.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/CharacterTables.h"
#include "masterdata/tables/InGameConstantTables.h"
#include "masterdata/tables/QuestAreaTables.h"

namespace {

using KorvoMasterData::MasterQuestAreaResource;

// Player levels 1..30, each level's total experience 100 x level.
const MasterQuestAreaResource::PlayerLevels& Levels() {
    // A function-local static, so the rows are built once on the first call and stay put for every
    // later input; the index below holds their addresses.
    static const KorvoMasterData::MasterList<KorvoMasterData::MasterInGamePlayerLevel> rows = [] {
        KorvoMasterData::MasterList<KorvoMasterData::MasterInGamePlayerLevel> list;
        for (int level = 1; level <= 30; ++level) {
            KorvoMasterData::MasterInGamePlayerLevel row;
            row.id = level;
            row.total_exp = 100 * level;
            list.push_back(row);
        }
        return list;
    }();
    // Built after rows is complete, since it stores pointers into that list; changing rows
    // afterwards could leave them dangling.
    static const MasterQuestAreaResource::PlayerLevels byLevel = [] {
        MasterQuestAreaResource::PlayerLevels index;
        for (const auto& row : rows)
            index[row.id] = &row;
        return index;
    }();
    return byLevel;
}

// Always gives exactly nine strings, so callers may index 0 to 8 without a check. "a\nb" gives
// "a", "b" and seven empty strings; whatever follows a ninth newline is dropped.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (lines.size() < 9) {
        const std::size_t end = text.find('\n', start);
        lines.emplace_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        // After a trailing newline start equals the text's size, which substr still accepts,
        // giving an empty last line.
        start = end + 1;
    }
    lines.resize(9);
    return lines;
}

// Results are discarded: the reads only have to return without a crash or an unexpected exception.
// The chooser passed for the loto picks the last index, which is -1 when the weights are empty.
void ReadArea(const MasterQuestAreaResource& row) {
    using Direction = MasterQuestAreaResource::CameraClipDirection;
    for (Direction d : {Direction::Up, Direction::Down, Direction::Right, Direction::Left})
        (void)row.CameraClipValue(d);
    // Runs from 0 to one above the wave count, so with num_wave 3 the waves read are 0 to 4.
    for (int wave = 0; wave <= row.num_wave + 1; ++wave) {
        for (float t : {0.0f, 15.5f, 1e9f, -3.0f, std::numeric_limits<float>::infinity()}) {
            for (int limit : {0, 1, 90, std::numeric_limits<int>::max()})
                (void)MasterQuestAreaResource::IsOverReguratedExp(row, wave, 600, t, limit);
            (void)row.DamageRankingAttackRateDetail(wave, t);
        }
        (void)row.LotoExpPieceByAutoSetting(
            wave, [](const std::vector<float>& weights) { return static_cast<int>(weights.size()) - 1; });
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string_view text = fuzz::AsText(data, size);
    const std::vector<std::string> lines = Lines(text.empty() ? text : text.substr(1));

    MasterQuestAreaResource area;
    area.id = 1;
    // The cast keeps the remainder in 0 to 7 where char is signed: byte 0xFF gives 255 % 8 = 7,
    // not -1.
    area.num_wave = text.empty() ? 0 : static_cast<unsigned char>(text[0]) % 8;
    area.random_quest_id = lines[0];
    area.lich_appear_second = lines[1];
    area.camera_clip_values = lines[2];
    area.hp_adjust_rate_for_waves = lines[3];
    area.ap_adjust_rate_for_waves = lines[4];
    area.exp_regurations = lines[5];
    area.auto_exp_loto_settings = lines[6];
    area.ap_adjust_rate_by_seconds = lines[7];
    // A throw from Initialize skips ReadArea, but the character and list checks below still run.
    try {
        area.Initialize(Levels());
        ReadArea(area);
    } catch (const std::runtime_error&) {
        // A malformed text fails the row, as the load reports it.
    }

    // Outside any try, so an exception from this Initialize ends the run.
    KorvoMasterData::MasterCharacter character;
    character.ingame_use_skill_ids = lines[0];
    character.ingame_use_support_skill_ids = lines[8];
    character.Initialize();

    // Takes the whole input, first byte included, unlike the lines above.
    const MasterDataManager::ColonParamsParser parser(text);
    for (int i = 0; i < parser.Count; ++i)
        (void)parser.GetFloatRate(i);
    // std::invalid_argument is a logic_error, which the runtime_error handler above would not
    // catch.
    try {
        (void)MasterDataManager::GetPairParamList<int, int>(lines[8]);
    } catch (const std::invalid_argument&) {
    }
    (void)MasterDataManager::DeleteTypeSpecificationLine(text);
    return 0;
}
