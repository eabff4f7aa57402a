/*
 * Turns the assist save record into JSON text and back: Load reads the stored text through
 * FromText, and Save writes what ToText makes of the kept JSON and the current lastMode.
 */
#include "outgame/characters/AssistSaveData.h"

#include <utility>

#include "core/save/LocalSaveManagerExtension.h"
#include "engine/log/Debug.h"

namespace {
constexpr const char* kLastMode = "lastMode";
}

nlohmann::ordered_json AssistSaveData::NewRecord() {
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    record["isViewNewFunctionAlert"] = false;
    record[kLastMode] = 0;
    record["ViewedIconAssistId"] = nlohmann::ordered_json::array();
    record["AssistListViewedIconAssistId"] = nlohmann::ordered_json::array();
    return record;
}

std::optional<AssistSaveData> AssistSaveData::FromText(const std::string& text) {
    AssistSaveData record;
    if (text.empty()) return record;
    // With exceptions off, text that does not parse gives a discarded value, which is no object
    // either, so one check covers both failures.
    nlohmann::ordered_json stored = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!stored.is_object()) return std::nullopt;
    const auto mode = stored.find(kLastMode);
    if (mode != stored.end()) {
        if (!mode->is_number_integer()) return std::nullopt;
        record.lastMode = mode->get<std::int32_t>();
    }
    record.stored_ = std::move(stored);
    return record;
}

std::string AssistSaveData::ToText() const {
    nlohmann::ordered_json record = stored_;
    // lastMode lives outside the kept JSON and is written over it only here, in a copy; stored_
    // itself stays as it was read.
    record[kLastMode] = lastMode;
    return record.dump();
}

AssistSaveData AssistSaveData::Load() {
    std::optional<AssistSaveData> record =
        FromText(LocalSaveManagerExtension::Get<std::string>(KorvoLocalSaveKey::AssistSaveData, ""));
    if (record) return std::move(*record);
    engine::Debug::LogWarning("[AssistSaveData] The stored record does not read: a new one is used");
    return {};
}

const AssistSaveData& AssistSaveData::Save() const {
    LocalSaveManagerExtension::Set(KorvoLocalSaveKey::AssistSaveData, ToText());
    return *this;
}
