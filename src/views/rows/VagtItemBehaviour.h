#pragma once

#include "views/rows/ResourcePlanItemRepBehaviour.h"

class PersonAttributesChangedEvent;

// An employee row that carries duties: its header shows the employee's first competence, initials
// and name, and is drawn again when the employee's attributes change.
class VagtItemBehaviour : public ResourcePlanItemRepBehaviour
{
public:
    VagtItemBehaviour(IPlanView* view, PlanItemRep* rep, Resource* resource);

    void DrawHeader(const DRAWITEMSTRUCT& item) override;

    void OnPersonAttributesChanged(PersonAttributesChangedEvent* event);
};
