#pragma once
// The template form of an AnimationCurve: a list of keys, each [time, value] or
// [time, value, inTangent, outTangent] (tangents 0 when left out), in increasing time order:
//   "curve": [[0, 1], [0.25, 1.5, 0, 0], [0.5, 1]]
// for a component's Reader entry. Keys out of time order or not finite raise the TemplateError
// naming the template, object and field.
#include <string_view>

#include "engine/anim/AnimationCurve.h"

namespace engine {

class FieldReader;

// The curve of field `name`; `fallback` when the field is absent.
AnimationCurve ReadAnimationCurve(const FieldReader& fields, std::string_view name,
                                  const AnimationCurve& fallback);

}  // namespace engine
