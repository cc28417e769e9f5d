#pragma once

#include "views/PlanViewBehaviour.h"

// What the behaviours of the two duty views share.
class VagtViewBehaviour : public PlanViewBehaviour
{
public:
    int CanReparentRows() override { return 0; }
    int ReservedCapability() override { return 0; }
    PlanViewPictureBehaviour* CreatePictureBehaviour() override { return nullptr; }

protected:
    explicit VagtViewBehaviour(IPlanView* view) : PlanViewBehaviour(view) {}
};
