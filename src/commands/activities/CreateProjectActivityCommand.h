#pragma once

#include "commands/composite/ChildCommands.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"
#include "core/time/Day.h"
#include "core/time/Range.h"

// Makes a plan activity of the project from a dropped template activity on a task row: its texts,
// requirements, decision points and materials, and one bar per counting day of the range in the
// shape of the template's bars. It lays every bar or none: where a row refuses one (its day taken
// by a bar the drag did not see), Do and Redo take back the bars laid before it and answer 0, the
// activity stays out of the project and the drop refuses as a whole. Owns the activity while not
// done.
class CreateProjectActivityCommand : public Command
{
public:
    using RowT = PlanSchemaRow<Task, Resource, Time>;
    using Days = Range<Day<Time>>;

    CreateProjectActivityCommand(RowT* row, Project<Time>* project,
                                 const ProjectActivity<TimeSpan>& templateActivity, const Days& range,
                                 int ignoreWeekends);
    ~CreateProjectActivityCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override { static_cast<void>(Reapply()); }
    int Reapply() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    // Valid from construction, for the constraints the drop adds next.
    ProjectActivity<Time>* GetActivity() const { return activity_; }
    int GetItemCount() const { return static_cast<int>(items_.Count()); }

private:
    DirtyHandler dirty_;
    RowT* row_;
    Project<Time>* project_;
    ProjectActivity<Time>* activity_;
    ChildCommands items_;
    int done_ = 0;

    // Enters the activity in the project once its bars are laid.
    void Finish();
};
