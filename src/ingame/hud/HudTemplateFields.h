#pragma once
// The check of a HUD controller's template fields when it starts: each field the template left
// empty is one error naming the template and the field, and the controller runs without that
// piece.
#include <initializer_list>
#include <string_view>
#include <utility>

// Logs "[tag] Template 'templateName' has no field 'field'; the battle runs without it" once per
// empty field; true when every field is set.
bool CheckHudTemplateFields(std::string_view tag, std::string_view templateName,
                            std::initializer_list<std::pair<std::string_view, bool>> fieldsSet);
