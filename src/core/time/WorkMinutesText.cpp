/*
 * Formats a signed count of minutes as text in the caller's buffer, cut to the buffer's size.
 */
#include "core/time/WorkMinutesText.h"

#include <cstdio>
#include <cstdlib>

void WriteWorkMinutes(int minutes, char* buffer, int size)
{
    if (size <= 0) return;
    // Widened before the sign is dropped, because the lowest int has no positive counterpart in
    // int.
    const long long whole = std::llabs(static_cast<long long>(minutes));
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s%02lld:%02lld", minutes < 0 ? "-" : "",
                  whole / 60, whole % 60);
}
