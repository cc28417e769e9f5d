#pragma once

#include "core/time/Time.h"

// What a service or extension library hands over to announce its version. The library keeps
// the record; the application copies it at once.
struct UpdateRecord {
    const char* name;
    const char* productId;
    const char* version;
    Time time;
};
