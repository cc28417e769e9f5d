#pragma once

#include "graphics/Visitor.h"

class Resource;

// Answers 1 at the first graphic that shows work on the employee row: an assignment paired with a
// duty on the row, or a duty on it.
class GraphicContainResource : public Visitor
{
public:
    explicit GraphicContainResource(Resource* resource) : resource_(resource) {}

    int VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* graphic) override;
    int VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic* graphic) override;
    int VisitPlanVagtGraphic(PlanVagtGraphic* graphic) override;
    int VisitTemplateVagtGraphic(TemplateVagtGraphic* graphic) override;

private:
    int IsRow(const Resource* employee) const { return resource_ && employee == resource_ ? 1 : 0; }

    Resource* resource_; // not owned
};
