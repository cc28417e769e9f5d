#pragma once

#include "core/framework/ModelForward.h"
#include "dragdrop/DragingProjectActivity.h"
#include "dragdrop/DropAnswer.h"
#include "dragdrop/DropContext.h"

template <class Row, class Other, class TimeT> class Assignment;
class Command;
class PlanActivityAssignmentGraphic;
class PlanActivityCollapsedGraphic;
class PlanActivityPicture;
class PlanProjectGraphic;
class PlanVagtAssignmentGraphic;
class PlanVagtPicture;
class TemplateActivityAssignmentGraphic;
class TemplateVagtAssignmentGraphic;
class TemplateVagtPicture;
class VagtType;

// The rules of dropping a dragged object of type T on a graphic of class G: Can answers whether it
// may be dropped there, Make builds the command of the drop (owned by the caller) or none. Every
// pair without a rule of its own is refused: (0, 0) and no command. CTRL and SHIFT are read at the
// moment of each question.
namespace drop_rules
{
template <class T, class G> DropAnswer Can(T*, G*, const DropContext&)
{
    return DropAnswer{};
}
template <class T, class G> Command* Make(T*, G*, const DropContext&)
{
    return nullptr;
}

using PlanActivityPiece = Assignment<Task, Resource, Time>;
using PlanDutyPiece = Assignment<Resource, Task, Time>;
using TemplateActivityPiece = Assignment<Task, Resource, TimeSpan>;
using TemplateDutyPiece = Assignment<Resource, Task, TimeSpan>;
using PlanDuty = PlanItem<Resource, Task, Time>;
using TemplateDuty = PlanItem<Resource, Task, TimeSpan>;
using PlanActivityDrag = DragingProjectActivity<Time>;

// A piece on a piece of its own side: refused.
DropAnswer Can(PlanActivityPiece*, PlanActivityAssignmentGraphic*, const DropContext&);
DropAnswer Can(PlanDutyPiece*, PlanVagtAssignmentGraphic*, const DropContext&);
DropAnswer Can(TemplateActivityPiece*, TemplateActivityAssignmentGraphic*, const DropContext&);
DropAnswer Can(TemplateDutyPiece*, TemplateVagtAssignmentGraphic*, const DropContext&);
Command* Make(PlanActivityPiece*, PlanActivityAssignmentGraphic*, const DropContext&);
Command* Make(PlanDutyPiece*, PlanVagtAssignmentGraphic*, const DropContext&);
Command* Make(TemplateActivityPiece*, TemplateActivityAssignmentGraphic*, const DropContext&);
Command* Make(TemplateDutyPiece*, TemplateVagtAssignmentGraphic*, const DropContext&);

// A duty piece on an activity piece, on a collapsed activity item and on a project bar.
DropAnswer Can(PlanDutyPiece*, PlanActivityAssignmentGraphic*, const DropContext&);
DropAnswer Can(PlanDutyPiece*, PlanActivityCollapsedGraphic*, const DropContext&);
DropAnswer Can(PlanDutyPiece*, PlanProjectGraphic*, const DropContext&);
Command* Make(PlanDutyPiece*, PlanActivityAssignmentGraphic*, const DropContext&);
Command* Make(PlanDutyPiece*, PlanActivityCollapsedGraphic*, const DropContext&);
Command* Make(PlanDutyPiece*, PlanProjectGraphic*, const DropContext&);

// An activity piece on a duty piece; the template twins.
DropAnswer Can(PlanActivityPiece*, PlanVagtAssignmentGraphic*, const DropContext&);
DropAnswer Can(TemplateDutyPiece*, TemplateActivityAssignmentGraphic*, const DropContext&);
DropAnswer Can(TemplateActivityPiece*, TemplateVagtAssignmentGraphic*, const DropContext&);
Command* Make(PlanActivityPiece*, PlanVagtAssignmentGraphic*, const DropContext&);
Command* Make(TemplateDutyPiece*, TemplateActivityAssignmentGraphic*, const DropContext&);
Command* Make(TemplateActivityPiece*, TemplateVagtAssignmentGraphic*, const DropContext&);

// A duty type on an employee row of a plan or a duty template.
DropAnswer Can(VagtType*, PlanVagtPicture*, const DropContext&);
DropAnswer Can(VagtType*, TemplateVagtPicture*, const DropContext&);
Command* Make(VagtType*, PlanVagtPicture*, const DropContext&);
Command* Make(VagtType*, TemplateVagtPicture*, const DropContext&);

// A duty on a piece of another duty: the two swap rows.
DropAnswer Can(PlanDuty*, PlanVagtAssignmentGraphic*, const DropContext&);
DropAnswer Can(TemplateDuty*, TemplateVagtAssignmentGraphic*, const DropContext&);
Command* Make(PlanDuty*, PlanVagtAssignmentGraphic*, const DropContext&);
Command* Make(TemplateDuty*, TemplateVagtAssignmentGraphic*, const DropContext&);

// A project activity over the empty part of a task row and over a project bar.
DropAnswer Can(PlanActivityDrag*, PlanActivityPicture*, const DropContext&);
DropAnswer Can(PlanActivityDrag*, PlanProjectGraphic*, const DropContext&);
Command* Make(PlanActivityDrag*, PlanActivityPicture*, const DropContext&);
Command* Make(PlanActivityDrag*, PlanProjectGraphic*, const DropContext&);
} // namespace drop_rules
