/*
 * Links a row of a duty template view to its plan and its resource, and lets visitors that receive
 * the row read the resource.
 */
#pragma once

#include "views/PlanItemRepBehaviour.h"

class DutyTemplatePlan;
class Resource;

// The row of one employee in a duty view.
class TemplateVagtItemBehaviour : public PlanItemRepBehaviour
{
public:
    TemplateVagtItemBehaviour(IPlanView* view, PlanItemRep* rep, DutyTemplatePlan* plan, Resource* resource);

    void Accept(PlanItemRepBehaviourVisitor& visitor) override;
    void VisitItem(StructureVisitor& visitor) override;
    void DrawHeader(const DRAWITEMSTRUCT& item) override;

    Resource* GetResource() const { return resource_; }

private:
    // The class deletes neither pointer, so plan and resource must outlive the row's use of them.
    DutyTemplatePlan* plan_;
    Resource* resource_;
};
