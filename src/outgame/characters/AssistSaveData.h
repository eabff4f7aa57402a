#pragma once
// The assist save record, kept as JSON under the local save key AssistSaveData: so far the deck
// selection's last view (lastMode: 0 the members, 1 the assists). A new record is written with
// isViewNewFunctionAlert false, lastMode 0 and empty ViewedIconAssistId and
// AssistListViewedIconAssistId lists; the members it does not read are kept as they were on save.
// A new record, and one that does not read, has the member view.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

class AssistSaveData {
  public:
    std::int32_t lastMode = 0;

    // The stored record; a new one when none is stored, and (with one warning) when the stored
    // text is not a record of this form.
    static AssistSaveData Load();
    // Writes the record and flushes the store; returns it.
    const AssistSaveData& Save() const;

    // The record of a stored text (empty: a new record); none when the text is not a record of
    // this form.
    static std::optional<AssistSaveData> FromText(const std::string& text);
    std::string ToText() const;

  private:
    nlohmann::ordered_json stored_ = NewRecord();
    static nlohmann::ordered_json NewRecord();
};
