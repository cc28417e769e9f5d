#pragma once

class Command;
class Resource;

// Makes the command that generates a newly added employee's duties from the work-hour profile
// over the open plan's period; installed by the duty generation, null before. The caller owns
// the command, which has not run yet.
using ResourceDutyGenerationFn = Command* (*)(Resource* resource);

inline ResourceDutyGenerationFn& ResourceDutyGeneration()
{
    static ResourceDutyGenerationFn factory = nullptr;
    return factory;
}
