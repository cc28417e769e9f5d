#pragma once

#include "core/plan/PlanInstance.h"

// A base of every plan kind: owns the plan's command history in the undo registry from its
// construction to its destruction.
class UndoClient : public virtual PlanInstance
{
public:
    UndoClient();
    ~UndoClient() override;
};
