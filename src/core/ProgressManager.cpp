#include "core/ProgressManager.h"

ProgressManager& GetProgressManager()
{
    static ProgressManager manager;
    return manager;
}
