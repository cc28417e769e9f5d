#pragma once

#include <cstdint>

// One material as a material editor extension sees it. The texts of input records belong to the
// application, those of output records to the extension.
struct ExtensionMaterialRecord {
    std::int32_t provider = 0;
    const char* externalId = nullptr;
    const char* title = nullptr;
    const char* unit = nullptr;
    const char* amount = nullptr;
    // Days relative to the activity's start.
    std::int32_t offset = 0;
    std::int32_t state = 0;
    // Minutes from day 0.
    std::int32_t delivery = 0;
    std::int32_t deliveryTimeSpan = 0;
};
