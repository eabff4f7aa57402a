#pragma once
// The my-room save record, kept as JSON under the local save key MyRoomSaveData. Skeleton: it
// holds the home screen's display mode (lastShowMode, a HomeController::ShowMode value: 0 the
// my-room mode, 1 the standing figure); the members it does not know are kept as they were on
// save. A new record, and one that does not read, has the my-room mode.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

class MyRoomSaveData {
  public:
    std::int32_t lastShowMode = 0;

    // The stored record; a new one when none is stored, and (with one warning) when the stored
    // text is not a record of this form.
    static MyRoomSaveData Load();
    // Writes the record and flushes the store.
    void Save() const;

    // The record of a stored text (empty: a new record); none when the text is not a record of
    // this form.
    static std::optional<MyRoomSaveData> FromText(const std::string& text);
    // The stored form: the members kept from the text read, with lastShowMode.
    std::string ToText() const;

  private:
    nlohmann::json stored_ = nlohmann::json::object();
};
