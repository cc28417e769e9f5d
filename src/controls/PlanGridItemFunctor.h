#pragma once

#include "platform/win/base/WinTypes.h"

// Called by PGM_ENUMROWS with each row's data word; a non-zero answer ends the walk.
class PlanGridItemFunctor {
public:
    virtual ~PlanGridItemFunctor() = default;
    virtual int operator()(LPARAM data) = 0;
};
