/*
 * Lets code act on the concrete kind of a graphic without casts. A graphic's Accept calls its own
 * operation here with itself as the argument, and returns the answer. A derived visitor overrides
 * just the kinds it cares about and keeps its results in its members; the remaining kinds fall
 * through to the defaults. A single Accept asks one graphic, while AcceptAll carries the visitor
 * through a tree until an operation answers nonzero.
 */
#pragma once

// Names are enough, because the operations take pointers and never look inside them. The graphics'
// headers include this one for their inline Accept, so including them here would make a circle.
class Graphic;
class SelectionGraphic;
class PlanViewPicture;
class Picture;
class MarkDecorator;
class DeactivateDecorator;
class HideDecorator;
class NoPlanGraphic;
class PlanNotDisposibleGraphic;
class ResourceSituationGraphic;
class ResourceSituationPicture;
class ProjectActivityDutyIndicator;
class AssignOvertimeGraphic;
class ProjectTextGraphic;
class ProgressIndicatorGraphic;
class PlanProjectActivityProgressGraphic;
class ProjectActivityMaterialFlagGraphic;
class ProjectActivityFixedFlagGraphic;
class PlanDecisionWarningFlagGraphic;
class PlanAllocationWarningFlagGraphic;
class PlanProjectActivityNoteFlagGraphic;
class PlanConstraintViolatedFlagGraphic;
class SplitTemplateProjectActivityGraphic;
class SplitPlanProjectActivityGraphic;
class TemplateDecisionPointGraphic;
class PlanDecisionPointGraphic;
class PlanAbsoluteConstraintGraphic;
class TemplateConstraintGraphic;
class PlanConstraintGraphic;
class ConstraintPicture;
class TemplateConstraintDecorator;
class PlanConstraintDecorator;
class TemplateProjectAbeGraphic;
class PlanProjectAbeGraphic;
class TemplateProjectGraphic;
class PlanProjectGraphic;
class TemplateVagtCollapsedGraphic;
class TemplateVagtAssignmentGraphic;
class TemplateVagtRequirementGraphic;
class TemplateVagtGraphic;
class TemplateVagtPicture;
class TemplateActivityCollapsedGraphic;
class TemplateActivityAssignmentGraphic;
class TemplateActivityRequirementGraphic;
class TemplateActivityGraphic;
class TemplateActivityPicture;
class PlanVagtCollapsedGraphic;
class PlanVagtAssignmentGraphic;
class PlanVagtRequirementGraphic;
class PlanVagtGraphic;
class PlanVagtPicture;
class PlanActivityCollapsedGraphic;
class PlanActivityAssignmentGraphic;
class PlanActivityRequirementGraphic;
class PlanActivityGraphic;
class PlanActivityPicture;

// Reaches the concrete kind of a graphic: each kind's Accept calls the one operation named after it.
// Every operation answers 0 here (not handled, go on); nonzero ends an AcceptAll walk.
class Visitor
{
public:
    // Has to be spelled out: declaring the copy constructor, even as deleted, suppresses the
    // implicit default constructor.
    Visitor() = default;
    // A visitor may own what it collects, as ToolTipFactoryVisitor owns its factory, and a copy
    // would then free it twice.
    Visitor(const Visitor&) = delete;
    Visitor& operator=(const Visitor&) = delete;
    // Virtual so that a derived visitor's clean-up also runs when it is destroyed through a
    // Visitor pointer.
    virtual ~Visitor() = default;

    // The defaults leave their parameter unnamed because they ignore it. An override must repeat
    // the exact pointer type; the override keyword turns a mismatch into a compile error, where
    // otherwise the default would quietly stay in force.
    virtual int VisitSelectionGraphic(SelectionGraphic*) { return 0; }
    virtual int VisitPlanViewPicture(PlanViewPicture*) { return 0; }
    // The number is the operation's place in this list, counted from one: this is the third.
    // Removing a reserved operation would shift those after it, so the numbers would no longer
    // match. It takes the base type because no concrete kind belongs to it.
    virtual int VisitReserved3(Graphic*) { return 0; }
    virtual int VisitPicture(Picture*) { return 0; }
    // Fifth in the list, as its number says.
    virtual int VisitReserved5(Graphic*) { return 0; }
    virtual int VisitMarkDecorator(MarkDecorator*) { return 0; }
    virtual int VisitDeactivateDecorator(DeactivateDecorator*) { return 0; }
    virtual int VisitHideDecorator(HideDecorator*) { return 0; }
    virtual int VisitNoPlanGraphic(NoPlanGraphic*) { return 0; }
    virtual int VisitPlanNotDisposibleGraphic(PlanNotDisposibleGraphic*) { return 0; }
    virtual int VisitResourceSituationGraphic(ResourceSituationGraphic*) { return 0; }
    virtual int VisitResourceSituationPicture(ResourceSituationPicture*) { return 0; }
    virtual int VisitProjectActivityDutyIndicator(ProjectActivityDutyIndicator*) { return 0; }
    virtual int VisitAssignOvertimeGraphic(AssignOvertimeGraphic*) { return 0; }
    // ToolTipFactoryVisitor overrides this one alone, so a graphic of another kind leaves it
    // without a factory.
    virtual int VisitProjectTextGraphic(ProjectTextGraphic*) { return 0; }
    virtual int VisitProgressIndicatorGraphic(ProgressIndicatorGraphic*) { return 0; }
    virtual int VisitPlanProjectActivityProgressGraphic(PlanProjectActivityProgressGraphic*) { return 0; }
    virtual int VisitProjectActivityMaterialFlagGraphic(ProjectActivityMaterialFlagGraphic*) { return 0; }
    virtual int VisitProjectActivityFixedFlagGraphic(ProjectActivityFixedFlagGraphic*) { return 0; }
    virtual int VisitPlanDecisionWarningFlagGraphic(PlanDecisionWarningFlagGraphic*) { return 0; }
    virtual int VisitPlanAllocationWarningFlagGraphic(PlanAllocationWarningFlagGraphic*) { return 0; }
    virtual int VisitPlanProjectActivityNoteFlagGraphic(PlanProjectActivityNoteFlagGraphic*) { return 0; }
    virtual int VisitPlanConstraintViolatedFlagGraphic(PlanConstraintViolatedFlagGraphic*) { return 0; }
    // Template and plan kinds have separate operations even where they share a class template:
    // this marker is built on TimeSpan, the next on Time. A visitor that wants both must override
    // both.
    virtual int VisitSplitTemplateProjectActivityGraphic(SplitTemplateProjectActivityGraphic*) { return 0; }
    virtual int VisitSplitPlanProjectActivityGraphic(SplitPlanProjectActivityGraphic*) { return 0; }
    virtual int VisitTemplateDecisionPointGraphic(TemplateDecisionPointGraphic*) { return 0; }
    virtual int VisitPlanDecisionPointGraphic(PlanDecisionPointGraphic*) { return 0; }
    // Twenty-eighth in the list, counted like the other reserved ones; a new operation put in
    // above it would break the match.
    virtual int VisitReserved28(Graphic*) { return 0; }
    virtual int VisitPlanAbsoluteConstraintGraphic(PlanAbsoluteConstraintGraphic*) { return 0; }
    virtual int VisitTemplateConstraintGraphic(TemplateConstraintGraphic*) { return 0; }
    virtual int VisitPlanConstraintGraphic(PlanConstraintGraphic*) { return 0; }
    virtual int VisitConstraintPicture(ConstraintPicture*) { return 0; }
    virtual int VisitTemplateConstraintDecorator(TemplateConstraintDecorator*) { return 0; }
    virtual int VisitPlanConstraintDecorator(PlanConstraintDecorator*) { return 0; }
    virtual int VisitTemplateProjectAbeGraphic(TemplateProjectAbeGraphic*) { return 0; }
    // An override can also answer nonzero just to stop: AddAbsoluteConstraintGraphic does so at
    // the bar showing its activity, without adding anything.
    virtual int VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic*) { return 0; }
    virtual int VisitTemplateProjectGraphic(TemplateProjectGraphic*) { return 0; }
    // UpdateFromDB and AddAbsoluteConstraintGraphic search through this operation. They answer 0
    // for the bars of other activities, so the walk goes on, and 1 once they have dealt with the
    // matching bar.
    virtual int VisitPlanProjectGraphic(PlanProjectGraphic*) { return 0; }
    // In the template duty kinds resources are the rows and tasks the other side; the template
    // activity kinds further down have it the other way round.
    virtual int VisitTemplateVagtCollapsedGraphic(TemplateVagtCollapsedGraphic*) { return 0; }
    virtual int VisitTemplateVagtAssignmentGraphic(TemplateVagtAssignmentGraphic*) { return 0; }
    virtual int VisitTemplateVagtRequirementGraphic(TemplateVagtRequirementGraphic*) { return 0; }
    virtual int VisitTemplateVagtGraphic(TemplateVagtGraphic*) { return 0; }
    virtual int VisitTemplateVagtPicture(TemplateVagtPicture*) { return 0; }
    virtual int VisitTemplateActivityCollapsedGraphic(TemplateActivityCollapsedGraphic*) { return 0; }
    virtual int VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic*) { return 0; }
    virtual int VisitTemplateActivityRequirementGraphic(TemplateActivityRequirementGraphic*) { return 0; }
    virtual int VisitTemplateActivityGraphic(TemplateActivityGraphic*) { return 0; }
    // Pictures stand for whole rows, so a visitor can act on a row here without overriding the
    // operations of the bars in it.
    virtual int VisitTemplateActivityPicture(TemplateActivityPicture*) { return 0; }
    virtual int VisitPlanVagtCollapsedGraphic(PlanVagtCollapsedGraphic*) { return 0; }
    virtual int VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic*) { return 0; }
    virtual int VisitPlanVagtRequirementGraphic(PlanVagtRequirementGraphic*) { return 0; }
    virtual int VisitPlanVagtGraphic(PlanVagtGraphic*) { return 0; }
    virtual int VisitPlanVagtPicture(PlanVagtPicture*) { return 0; }
    virtual int VisitPlanActivityCollapsedGraphic(PlanActivityCollapsedGraphic*) { return 0; }
    virtual int VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic*) { return 0; }
    virtual int VisitPlanActivityRequirementGraphic(PlanActivityRequirementGraphic*) { return 0; }
    virtual int VisitPlanActivityGraphic(PlanActivityGraphic*) { return 0; }
    virtual int VisitPlanActivityPicture(PlanActivityPicture*) { return 0; }
};
