/*
 * Turns the my-room record into JSON text and back, and falls back to a fresh record when the
 * stored text cannot be used.
 */
#include "outgame/myroom/MyRoomSaveData.h"

#include <string>

#include "core/save/LocalSaveManagerExtension.h"
#include "engine/log/Debug.h"

namespace {
constexpr const char* kLastShowMode = "lastShowMode";
}

std::optional<MyRoomSaveData> MyRoomSaveData::FromText(const std::string& text) {
    MyRoomSaveData record;
    if (text.empty()) return record;
    // With exceptions off, malformed text gives a discarded value, which fails the object test
    // below.
    nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
    if (!stored.is_object()) return std::nullopt;
    const auto mode = stored.find(kLastShowMode);
    if (mode != stored.end()) {
        // An absent mode keeps the default 0, but one of the wrong type rejects the whole record.
        if (!mode->is_number_integer()) return std::nullopt;
        record.lastShowMode = mode->get<std::int32_t>();
    }
    // The whole object is kept so that ToText can write unknown members back.
    record.stored_ = std::move(stored);
    return record;
}

std::string MyRoomSaveData::ToText() const {
    nlohmann::json record = stored_;
    record[kLastShowMode] = lastShowMode;
    return record.dump();
}

MyRoomSaveData MyRoomSaveData::Load() {
    std::optional<MyRoomSaveData> record =
        FromText(LocalSaveManagerExtension::Get<std::string>(KorvoLocalSaveKey::MyRoomSaveData, ""));
    if (record) return std::move(*record);
    engine::Debug::LogWarning("[MyRoomSaveData] The stored record does not read: a new one is used");
    return {};
}

void MyRoomSaveData::Save() const {
    LocalSaveManagerExtension::Set(KorvoLocalSaveKey::MyRoomSaveData, ToText());
}
