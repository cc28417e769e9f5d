#pragma once

class PlanAddResourceBehaviour;
class PlanAddTaskBehaviour;
class PlanItemRepBehaviour;
class PlanLeafActivityItemBehaviour;
class PlanRootActivityItemBehaviour;
class PlanVagtItemBehaviour;
class TaskPlanItemRepBehaviour;
class TemplateAddTaskBehaviour;
class TemplateLeafActivityItemBehaviour;
class TemplateRootActivityItemBehaviour;
class TemplateVagtItemBehaviour;

// Double dispatch over the row behaviours: each behaviour calls the visit of its own class with
// itself. Every visit does nothing here.
class PlanItemRepBehaviourVisitor
{
public:
    virtual ~PlanItemRepBehaviourVisitor() = default;
    virtual void VisitReserved(PlanItemRepBehaviour&) {}
    virtual void VisitTemplateAddTask(TemplateAddTaskBehaviour&) {}
    virtual void VisitPlanAddResource(PlanAddResourceBehaviour&) {}
    virtual void VisitPlanAddTask(PlanAddTaskBehaviour&) {}
    virtual void VisitTemplateVagtItem(TemplateVagtItemBehaviour&) {}
    virtual void VisitPlanVagtItem(PlanVagtItemBehaviour&) {}
    virtual void VisitTemplateRootActivityItem(TemplateRootActivityItemBehaviour&) {}
    virtual void VisitPlanRootActivityItem(PlanRootActivityItemBehaviour&) {}
    virtual void VisitTemplateLeafActivityItem(TemplateLeafActivityItemBehaviour&) {}
    virtual void VisitPlanLeafActivityItem(PlanLeafActivityItemBehaviour&) {}
    // The resource rows' bases themselves.
    virtual void VisitResourceRow(PlanItemRepBehaviour&) {}
    // The task rows' bases themselves.
    virtual void VisitTaskRow(TaskPlanItemRepBehaviour&) {}
};
