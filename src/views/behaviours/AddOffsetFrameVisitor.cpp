/*
 * Looks for the bar of one assignment during a walk over a picture and puts a frame with that
 * assignment's length into the caller's list. Each public constructor sets one of four target
 * pointers and leaves the other three null. Each Visit method pairs its own kind of bar with the
 * pointer of the same kind, so the Frame template serves all four. The list is held by reference
 * and must outlive the visitor.
 */
#include "views/behaviours/AddOffsetFrameVisitor.h"

#include "core/plan/Assignment.h"
#include "core/time/Time.h"
#include "graphics/bars/OffsetFrame.h"
#include "graphics/bars/PlanActivityAssignmentGraphic.h"
#include "graphics/bars/PlanVagtAssignmentGraphic.h"
#include "graphics/bars/TemplateActivityAssignmentGraphic.h"
#include "graphics/bars/TemplateVagtAssignmentGraphic.h"

namespace
{
// Plan periods run between points in time, so their length needs Time::Difference, with the end
// given first; template periods hold TimeSpans, which subtract directly.
TimeSpan Length(const Range<Time>& period)
{
    return Time::Difference(period.To(), period.From());
}
TimeSpan Length(const Range<TimeSpan>& period)
{
    return period.To() - period.From();
}
} // namespace

AddOffsetFrameVisitor::AddOffsetFrameVisitor(CWnd* window, FrameList& frames, int rowKey)
    : window_(window), frames_(frames), rowKey_(rowKey)
{
}
AddOffsetFrameVisitor::AddOffsetFrameVisitor(CWnd* window, FrameList& frames, int rowKey,
                                             Assignment<Task, Resource, Time>* target)
    : AddOffsetFrameVisitor(window, frames, rowKey)
{
    planActivityTarget_ = target;
}
AddOffsetFrameVisitor::AddOffsetFrameVisitor(CWnd* window, FrameList& frames, int rowKey,
                                             Assignment<Resource, Task, Time>* target)
    : AddOffsetFrameVisitor(window, frames, rowKey)
{
    planDutyTarget_ = target;
}
AddOffsetFrameVisitor::AddOffsetFrameVisitor(CWnd* window, FrameList& frames, int rowKey,
                                             Assignment<Task, Resource, TimeSpan>* target)
    : AddOffsetFrameVisitor(window, frames, rowKey)
{
    templateActivityTarget_ = target;
}
AddOffsetFrameVisitor::AddOffsetFrameVisitor(CWnd* window, FrameList& frames, int rowKey,
                                             Assignment<Resource, Task, TimeSpan>* target)
    : AddOffsetFrameVisitor(window, frames, rowKey)
{
    templateDutyTarget_ = target;
}

int AddOffsetFrameVisitor::VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* bar)
{
    return Frame(bar, planActivityTarget_);
}
int AddOffsetFrameVisitor::VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* bar)
{
    return Frame(bar, planDutyTarget_);
}
int AddOffsetFrameVisitor::VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic* bar)
{
    return Frame(bar, templateActivityTarget_);
}
int AddOffsetFrameVisitor::VisitTemplateVagtAssignmentGraphic(TemplateVagtAssignmentGraphic* bar)
{
    return Frame(bar, templateDutyTarget_);
}

// The null test must come first: with a plan activity target set, the other three kinds of bar
// arrive here with a null target, which a bar without an assignment would otherwise match. Answers
// 0 for a bar passed by and 1 once the frame is made.
template <class Bar, class Target> int AddOffsetFrameVisitor::Frame(Bar* bar, Target* target)
{
    if (!target || bar->GetAssignment() != target) return 0;
    frames_.Append(new OffsetFrame(window_, bar, rowKey_, Length(target->GetRange())));
    return 1;
}
