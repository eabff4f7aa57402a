/*
 * Finds the label anew at each refresh and does nothing when its object has no Text component.
 */
#include "outgame/ui/text/LocalizedTextSetter.h"

#include "engine/localization/LocalizationSettings.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"

void LocalizedTextSetter::Refresh() {
    if (engine::Text* label = gameObject()->GetComponent<engine::Text>())
        label->SetText(engine::LocalizationSettings::GetLocalizedString(table, key));
}
