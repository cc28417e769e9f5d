// The commands the drop rules make; the questions are in DropRules.cpp.
#include "dragdrop/DropRules.h"

#include "commands/activity-dates/CreateDropProjectActivityCommand.h"
#include "commands/activity-dates/DropAndSplitProjectActivityCommand.h"
#include "commands/assignments/AssignToProjectActivityCommand.h"
#include "commands/assignments/DropAssignmentCommand.h"
#include "commands/assignments/DropAssignmentExCommand.h"
#include "commands/assignments/OpenAssignmentFinder.h"
#include "commands/assignments/ReAssignCommand.h"
#include "commands/assignments/ShiftAssignmentCommand.h"
#include "commands/composite/CommandHooks.h"
#include "commands/plan-items/AddPlanItemCommand.h"
#include "commands/plan-items/SwapPlanItemCommand.h"
#include "commands/projects/ProjectCompositeCommand.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/VagtType.h"
#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "dragdrop/DropOnBarCommand.h"
#include "dragdrop/DropTerms.h"
#include "graphics/bars/PlanActivityAssignmentGraphic.h"
#include "graphics/bars/PlanActivityCollapsedGraphic.h"
#include "graphics/bars/PlanVagtAssignmentGraphic.h"
#include "graphics/bars/TemplateActivityAssignmentGraphic.h"
#include "graphics/bars/TemplateVagtAssignmentGraphic.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/PlanVagtPicture.h"
#include "graphics/pictures/TemplateVagtPicture.h"
#include "graphics/projects/PlanProjectGraphic.h"

namespace drop_rules
{
namespace
{
// Serves the four drops of a piece onto a bar of its own kind. The matching Can overloads refuse
// these but let them be forced, so the command is for a forced drop. The bar's assignment goes
// first, the dragged one second.
template <class Row, class Other, class TimeT, class G>
Command* ReAssign(Assignment<Row, Other, TimeT>* dragged, G* graphic)
{
    return new ReAssignCommand<Row, Other, TimeT>(graphic->GetAssignment(), dragged);
}

// A new duty of the type on the day, with one requirement per entry of the row's employee.
template <class TimeT>
Command* DutyOfType(VagtType* type, PlanSchemaRow<Resource, Task, TimeT>* row, const TimeT& day)
{
    // Without an employee there are no requirements to copy, so the drop makes no command.
    if (!row || !row->GetItem()) return nullptr;
    // The type's period holds offsets from the day: 22 to 30 hours gives a duty from 22:00 until
    // 06:00 the next day. DutyTypeOnRow tests this same range for room, so both must build it
    // alike.
    const Range<TimeT> period(day.Plus(type->GetPeriod().From()), day.Plus(type->GetPeriod().To()));
    return new AddPlanItemCommand<Resource, Task, TimeT>(
        row, period, row->GetItem()->GetPerson()->GetRequirements(), type);
}

// The activity laid out again on the row, as one step of its project; none where it stays.
Command* DropActivity(const PlanActivityDrag& drag, PlanSchemaRow<Task, Resource, Time>* row,
                      const DropContext& context)
{
    ProjectActivity<Time>* activity = drag.activity;
    CreateDropProjectActivityCommand<Time, EmptyCommandAspect> create(
        activity, row, drop_terms::PlanDropDay(context.dropX), drag.range, drag.ignoreWeekends);
    // Checked before the composite is made, so a drop that changes nothing does not become an
    // empty step.
    Command* command = create.GetResult();
    if (!command) return nullptr;
    auto* composite = new ProjectCompositeCommand<Time>(activity->GetProject());
    composite->Add(command);
    return composite;
}
} // namespace

Command* Make(PlanActivityPiece* dragged, PlanActivityAssignmentGraphic* graphic, const DropContext&)
{
    return ReAssign(dragged, graphic);
}
Command* Make(PlanDutyPiece* dragged, PlanVagtAssignmentGraphic* graphic, const DropContext&)
{
    return ReAssign(dragged, graphic);
}
Command* Make(TemplateActivityPiece* dragged, TemplateActivityAssignmentGraphic* graphic, const DropContext&)
{
    return ReAssign(dragged, graphic);
}
Command* Make(TemplateDutyPiece* dragged, TemplateVagtAssignmentGraphic* graphic, const DropContext&)
{
    return ReAssign(dragged, graphic);
}

// A piece that already has a partner is shifted from it to the bar's assignment; an open one is
// simply linked. The type arguments differ because the shift names the dragged side first and the
// drop names the target side first.
Command* Make(PlanDutyPiece* dragged, PlanActivityAssignmentGraphic* graphic, const DropContext&)
{
    if (dragged->GetPartner())
        return new ShiftAssignmentCommand<Resource, Task, Time>(dragged, graphic->GetAssignment());
    return new DropAssignmentCommand<Task, Resource, Time>(graphic->GetAssignment(), dragged);
}

Command* Make(PlanDutyPiece* dragged, PlanActivityCollapsedGraphic* graphic, const DropContext&)
{
    PlanItem<Task, Resource, Time>* item = graphic->GetItem();
    // State 2 is the fully staffed item, where looking for an open piece is skipped. In other
    // states the dragged piece fills the open one the finder returns; if it finds none, the
    // command gets the whole item instead of a piece.
    if (graphic->AssignmentState() != 2) {
        if (PlanActivityPiece* open = OpenAssignmentFinder(item, dragged, 0).Find())
            return new DropAssignmentCommand<Task, Resource, Time>(open, dragged);
    }
    return new DropAssignmentExCommand<Task, Resource, Time>(item, dragged);
}

Command* Make(PlanDutyPiece* dragged, PlanProjectGraphic* graphic, const DropContext&)
{
    // The keys are read when the command is made, not taken from the context. With no key held the
    // flags are true and false; SHIFT clears the first and CTRL sets the second.
    return new AssignToProjectActivityCommand<Time>(graphic->GetActivity(), dragged, !IsKeyDown(VK_SHIFT),
                                                    IsKeyDown(VK_CONTROL));
}

// The reverse of dropping a duty piece on an activity bar, so Resource comes first here. There is
// no shift case: OpenPair accepts only when neither piece has a partner.
Command* Make(PlanActivityPiece* dragged, PlanVagtAssignmentGraphic* graphic, const DropContext&)
{
    return new DropAssignmentCommand<Resource, Task, Time>(graphic->GetAssignment(), dragged);
}

Command* Make(TemplateDutyPiece* dragged, TemplateActivityAssignmentGraphic* graphic, const DropContext&)
{
    return new DropAssignmentCommand<Task, Resource, TimeSpan>(graphic->GetAssignment(), dragged);
}

Command* Make(TemplateActivityPiece* dragged, TemplateVagtAssignmentGraphic* graphic, const DropContext&)
{
    return new DropAssignmentCommand<Resource, Task, TimeSpan>(graphic->GetAssignment(), dragged);
}

// The day under the cursor is turned into a time so that the type's offsets can be added to it.
Command* Make(VagtType* type, PlanVagtPicture* picture, const DropContext& context)
{
    return DutyOfType(type, picture->GetRow(), drop_terms::PlanDropDay(context.dropX).AsTime());
}

Command* Make(VagtType* type, TemplateVagtPicture* picture, const DropContext& context)
{
    return DutyOfType(type, picture->GetRow(), drop_terms::TemplateDropDay(context.dropX));
}

// The cursor is over one assignment, but whole duties change places: the target is reached through
// the assignment's requirement. CanSwap has tested that each period fits the other's row; a forced
// drop comes here without that assurance.
Command* Make(PlanDuty* dragged, PlanVagtAssignmentGraphic* graphic, const DropContext&)
{
    return new SwapPlanItemCommand<Resource, Task, Time>(
        graphic->GetAssignment()->GetRequirement()->GetPlanItem(), dragged);
}

Command* Make(TemplateDuty* dragged, TemplateVagtAssignmentGraphic* graphic, const DropContext&)
{
    return new SwapPlanItemCommand<Resource, Task, TimeSpan>(
        graphic->GetAssignment()->GetRequirement()->GetPlanItem(), dragged);
}

// Makes nothing when the activity already lies on this row with the same day range. One without
// plan items is laid out even if row and range match, since it has nothing on the row yet.
Command* Make(PlanActivityDrag* drag, PlanActivityPicture* picture, const DropContext& context)
{
    ProjectActivity<Time>* activity = drag->activity;
    auto* row = picture->GetRow();
    // Can answers an unplaceable drag with a refusal that cannot be forced; the test here keeps to
    // the same rule for the command.
    if (!activity || !row || !drag->placeable) return nullptr;
    // Dropped where it lies.
    if (activity->HasPlanItems() && activity->GetRow() == row && drag->range == activity->GetDayRange())
        return nullptr;
    return DropActivity(*drag, row, context);
}

// The activity's own bar means a move along its present row, so comparing the day range is enough
// to detect a drop in place. On another activity's bar the drop is never accepted by itself and
// can be forced only where that bar may move.
Command* Make(PlanActivityDrag* drag, PlanProjectGraphic* graphic, const DropContext& context)
{
    ProjectActivity<Time>* activity = drag->activity;
    ProjectActivity<Time>* bar = graphic->GetActivity();
    if (!activity || !drag->placeable) return nullptr;
    if (bar == activity) {
        if (drag->range == activity->GetDayRange()) return nullptr;
        return DropActivity(*drag, activity->GetRow(), context);
    }
    // The step belongs to the dragged activity's project, not the bar's. The split takes the bar
    // that makes room first, then the dragged activity, and passes into the ownership of the new
    // command.
    return new DropOnBarCommand(activity->GetProject(),
                                new DropOnBarCommand::Split(bar, activity,
                                                            drop_terms::PlanDropDay(context.dropX),
                                                            drag->range, drag->ignoreWeekends));
}
} // namespace drop_rules
