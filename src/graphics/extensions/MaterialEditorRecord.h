#pragma once

#include "graphics/extensions/ExtensionMaterialRecord.h"

#include <cstdint>

// What a material editor extension receives, in this order. Text and list fields are
// pointer-sized, so that the record holds them whole on 64-bit builds.
struct MaterialEditorRecord {
    std::int32_t projectId = 0;
    std::int32_t activityId = 0;
    // Minutes from day 0 (a template's: from its own start).
    std::int32_t start = 0;
    std::int32_t end = 0;
    // The activity's title, or its project's; valid during the call.
    const char* title = nullptr;
    std::int32_t reserved = 0;
    // Made by the application, plan activities only.
    ExtensionMaterialRecord* inputMaterials = nullptr;
    std::int32_t inputCount = 0;
    // Set by the extension during its first entry; it keeps them.
    ExtensionMaterialRecord* outputMaterials = nullptr;
    std::int32_t outputCount = 0;
};
