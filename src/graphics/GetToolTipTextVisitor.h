#pragma once

#include "core/framework/SimpleString.h"
#include "graphics/Visitor.h"
#include "platform/win/base/Geometry.h"

#include <string>

class Graphic;

// Writes the tooltip text of the graphic it visits, computed afresh from the model: periods of
// item bars and pieces with the other side's name, the summary of a project activity, the state
// behind a warning flag, the limits of constraints and the text of decision points. Kinds it does
// not visit have no tooltip. Flags and bars place their tip below the cursor.
class GetToolTipTextVisitor : public Visitor
{
public:
    GetToolTipTextVisitor(SimpleString& text, POINT& offset) : text_(text), offset_(offset) {}

    int VisitProjectTextGraphic(ProjectTextGraphic* label) override;
    int VisitProjectActivityMaterialFlagGraphic(ProjectActivityMaterialFlagGraphic* flag) override;
    int VisitPlanAllocationWarningFlagGraphic(PlanAllocationWarningFlagGraphic* flag) override;
    int VisitPlanProjectActivityNoteFlagGraphic(PlanProjectActivityNoteFlagGraphic* flag) override;
    int VisitPlanConstraintViolatedFlagGraphic(PlanConstraintViolatedFlagGraphic* flag) override;
    int VisitTemplateDecisionPointGraphic(TemplateDecisionPointGraphic* marker) override;
    int VisitPlanDecisionPointGraphic(PlanDecisionPointGraphic* marker) override;
    int VisitPlanAbsoluteConstraintGraphic(PlanAbsoluteConstraintGraphic* marker) override;
    int VisitTemplateConstraintGraphic(TemplateConstraintGraphic* line) override;
    int VisitPlanConstraintGraphic(PlanConstraintGraphic* line) override;
    int VisitTemplateProjectAbeGraphic(TemplateProjectAbeGraphic* bar) override;
    int VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic* bar) override;
    int VisitTemplateProjectGraphic(TemplateProjectGraphic* bar) override;
    int VisitPlanProjectGraphic(PlanProjectGraphic* bar) override;
    int VisitPlanActivityGraphic(PlanActivityGraphic* bar) override;
    int VisitPlanVagtGraphic(PlanVagtGraphic* bar) override;
    int VisitTemplateActivityGraphic(TemplateActivityGraphic* bar) override;
    int VisitTemplateVagtGraphic(TemplateVagtGraphic* bar) override;
    int VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* piece) override;
    int VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* piece) override;
    int VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic* piece) override;
    int VisitTemplateVagtAssignmentGraphic(TemplateVagtAssignmentGraphic* piece) override;
    int VisitPlanActivityCollapsedGraphic(PlanActivityCollapsedGraphic* item) override;
    int VisitPlanVagtCollapsedGraphic(PlanVagtCollapsedGraphic* item) override;

    POINT& GetOffset() { return offset_; }

private:
    // Replaces the caller's text; with below, the tip goes 12 pixels below the cursor.
    int Answer(const std::string& text, bool below);

    SimpleString prefix_;
    SimpleString& text_;
    POINT& offset_;
};

// Nonzero when the graphic has a tooltip, which is then in the text, to be shown at the cursor plus
// the offset (preset by the caller, replaced by some kinds).
int GetToolTipText(Graphic* graphic, SimpleString& text, POINT& offset);
