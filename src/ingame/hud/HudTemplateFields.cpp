/*
 * Reports a controller's empty template fields and leaves it to the caller whether to go on.
 */
#include "ingame/hud/HudTemplateFields.h"

#include <string>

#include "engine/log/Debug.h"

bool CheckHudTemplateFields(std::string_view tag, std::string_view templateName,
                            std::initializer_list<std::pair<std::string_view, bool>> fieldsSet) {
    bool complete = true;
    for (const auto& [field, set] : fieldsSet) {
        if (set) continue;
        // No early return: with two of seven fields empty, both are logged before false comes
        // back.
        complete = false;
        engine::Debug::LogError("[" + std::string(tag) + "] Template '" + std::string(templateName) +
                                "' has no field '" + std::string(field) + "'; the battle runs without it");
    }
    return complete;
}
