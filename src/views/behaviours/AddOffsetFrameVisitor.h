#pragma once

#include "core/framework/ModelForward.h"
#include "core/framework/PtrList.h"
#include "graphics/Visitor.h"

class CWnd;
class OffsetFrame;
template <class Row, class Other, class TimeT> class Assignment;

// Frames the bar of one assignment for a move preview: at the bar of the target assignment of its
// kind it puts an OffsetFrame around the bar and hands the frame to the caller's list. Each
// constructor sets the target of one kind; bars of the other kinds are passed by.
class AddOffsetFrameVisitor : public Visitor
{
public:
    using FrameList = ptrlist<OffsetFrame>;

    AddOffsetFrameVisitor(CWnd* window, FrameList& frames, int rowKey,
                          Assignment<Task, Resource, Time>* target);
    AddOffsetFrameVisitor(CWnd* window, FrameList& frames, int rowKey,
                          Assignment<Resource, Task, Time>* target);
    AddOffsetFrameVisitor(CWnd* window, FrameList& frames, int rowKey,
                          Assignment<Task, Resource, TimeSpan>* target);
    AddOffsetFrameVisitor(CWnd* window, FrameList& frames, int rowKey,
                          Assignment<Resource, Task, TimeSpan>* target);

    int VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* bar) override;
    int VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* bar) override;
    int VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic* bar) override;
    int VisitTemplateVagtAssignmentGraphic(TemplateVagtAssignmentGraphic* bar) override;

private:
    AddOffsetFrameVisitor(CWnd* window, FrameList& frames, int rowKey);
    template <class Bar, class Target> int Frame(Bar* bar, Target* target);

    CWnd* window_; // not owned
    FrameList& frames_;
    int rowKey_;
    Assignment<Task, Resource, Time>* planActivityTarget_ = nullptr;
    Assignment<Resource, Task, Time>* planDutyTarget_ = nullptr;
    Assignment<Task, Resource, TimeSpan>* templateActivityTarget_ = nullptr;
    Assignment<Resource, Task, TimeSpan>* templateDutyTarget_ = nullptr;
};
