#pragma once

#include <cstdint>

// What the template material editor of an extension receives, in this order. The title is a
// pointer-sized field, so that the record holds it whole on 64-bit builds.
struct TemplateMaterialEditorRecord {
    std::int32_t projectId = 0;
    std::int32_t activityId = 0;
    // Minutes from the template's start.
    std::int32_t start = 0;
    std::int32_t end = 0;
    // Owned by the activity or its project; valid while their titles are unchanged.
    const char* title = nullptr;
};
