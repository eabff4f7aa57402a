#include "outgame/myroom/MyRoomSaveData.h"

#include <string>

#include "core/save/LocalSaveManagerExtension.h"
#include "engine/log/Debug.h"

namespace {
constexpr const char* kLastShowMode = "lastShowMode";
}

MyRoomSaveData MyRoomSaveData::Load() {
    MyRoomSaveData record;
    const std::string text =
        LocalSaveManagerExtension::Get<std::string>(KorvoLocalSaveKey::MyRoomSaveData, "");
    if (text.empty()) return record;
    nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
    const auto mode = stored.is_object() ? stored.find(kLastShowMode) : stored.end();
    if (!stored.is_object() || (mode != stored.end() && !mode->is_number_integer())) {
        engine::Debug::LogWarning("[MyRoomSaveData] The stored record does not read: a new one is used");
        return record;
    }
    if (mode != stored.end()) record.lastShowMode = mode->get<std::int32_t>();
    record.stored_ = std::move(stored);
    return record;
}

void MyRoomSaveData::Save() const {
    nlohmann::json record = stored_;
    record[kLastShowMode] = lastShowMode;
    LocalSaveManagerExtension::Set(KorvoLocalSaveKey::MyRoomSaveData, record.dump());
}
