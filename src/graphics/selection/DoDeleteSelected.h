#pragma once

#include "graphics/Visitor.h"

class Command;

// Builds the one undoable delete of the model object a bar stands for. The delete of an open
// assignment piece widens to its container's, and so does that of an item's only requirement, so
// no item is left without one. Kinds without a delete build nothing.
class DoDeleteSelected : public Visitor
{
public:
    // The result is the caller's; it starts empty, and the last level that builds a command sets it.
    explicit DoDeleteSelected(Command** result);

    int VisitPlanActivityGraphic(PlanActivityGraphic* graphic) override;
    int VisitPlanActivityRequirementGraphic(PlanActivityRequirementGraphic* graphic) override;
    int VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* graphic) override;
    int VisitPlanVagtGraphic(PlanVagtGraphic* graphic) override;
    int VisitPlanVagtRequirementGraphic(PlanVagtRequirementGraphic* graphic) override;
    int VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* graphic) override;
    int VisitTemplateActivityGraphic(TemplateActivityGraphic* graphic) override;
    int VisitTemplateActivityRequirementGraphic(TemplateActivityRequirementGraphic* graphic) override;
    int VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic* graphic) override;
    int VisitTemplateVagtGraphic(TemplateVagtGraphic* graphic) override;
    int VisitTemplateVagtRequirementGraphic(TemplateVagtRequirementGraphic* graphic) override;
    int VisitTemplateVagtAssignmentGraphic(TemplateVagtAssignmentGraphic* graphic) override;
    int VisitPlanProjectGraphic(PlanProjectGraphic* graphic) override;
    int VisitTemplateProjectGraphic(TemplateProjectGraphic* graphic) override;
    int VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic* graphic) override;
    int VisitTemplateProjectAbeGraphic(TemplateProjectAbeGraphic* graphic) override;

private:
    int Store(Command* command);
    template <class ItemGraphic> int DeleteItem(ItemGraphic* graphic);
    template <class RequirementGraphic> int DeleteRequirement(RequirementGraphic* graphic);
    template <class AssignmentGraphic> int DeleteAssignment(AssignmentGraphic* graphic);
    // The delete of the graphic's container, when it is in a tree.
    int Widen(Graphic* graphic);

    Command** result_;
};

// The delete command of the graphic's model object, or null; the caller owns it.
Command* CreateDeleteSelectedCommand(Graphic* graphic);
