/*
 * Defines the scaling factor for each image quality level.
 */
#include "core/ProjectDefinition.h"

// Const, so operator[] won't compile; at() throws for an unlisted quality.
const std::map<ProjectDefinition::ImageQualityType, float> ProjectDefinition::ResolutionRateDictionary{
    {ImageQualityType::Low, 0.5f},
    {ImageQualityType::Standard, 0.75f},
    {ImageQualityType::High, 1.0f},
};
