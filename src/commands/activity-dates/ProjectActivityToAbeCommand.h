/*
 * Swaps an activity for an Abe and deletes the activity's bars as one undoable step. The
 * constructor prepares the Abe and one delete step per bar. Do and Reapply let the Abe take over,
 * run the deletes and share Announce for events and dirty marks, while Undo brings the bars back
 * before the Abe gives back. The flag done_ tells which state is in effect and so who deletes the
 * Abe.
 */
#pragma once

#include "commands/activities/ProjectActivityAbe.h"
#include "commands/activities/ProjectActivityEvents.h"
#include "commands/composite/ChildCommands.h"
#include "commands/plan-items/DeletePlanItemCommand.h"
#include "commands/structure/TaskOfRow.h"
#include "core/events/EventBus.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/projects/ProjectActivity.h"

#include <memory>
#include <vector>

// Turns an activity whose new dates do not fit its row into an Abe: the Abe stands in for it in
// the project and its bars go. Owns the Abe while undone. A bar that is no longer on its row
// refuses the whole command, which then changes nothing.
template <class TimeT, class Aspect> class ProjectActivityToAbeCommand : public Command, public Aspect
{
public:
    using Days = Range<Day<TimeT>>;
    using RowT = PlanSchemaRow<Task, Resource, TimeT>;

    ProjectActivityToAbeCommand(ProjectActivity<TimeT>* activity, RowT* target, const Days& range)
        : Command(PlanKeyOf(activity->GetPlanInstance())),
          abe_(new ProjectActivityAbe<TimeT>(activity, target)), activity_(activity),
          row_(activity->GetRow()), target_(target)
    {
        // One working day per bar, read before any delete runs: an activity with 5 bars gives an
        // Abe of 5 working days, whatever the length of the new range.
        abe_->WorkingDays() = static_cast<int>(activity->PlanItemsRef().size());
        abe_->SetRange(range);
        std::vector<PlanItem<Task, Resource, TimeT>*> items;
        for (const auto& entry : activity->PlanItemsRef())
            items.push_back(entry.second);
        for (auto* item : items)
            children_.Add(std::make_unique<DeletePlanItemCommand<Task, Resource, TimeT>>(item, 0));
        dirty_ = std::make_unique<DirtyHandler>(*abe_);
    }
    ~ProjectActivityToAbeCommand() override
    {
        children_.DeleteBackward();
        dirty_.reset();
        // Undone, the activity is back in the project and the Abe is the command's.
        if (!done_) delete abe_;
    }

    int Do() override
    {
        // A repeated Do returns 0 because this call changes nothing, while Reapply on a done
        // command returns 1 because the wanted state is in effect.
        if (done_) return 0;
        this->Before();
        abe_->TakeOver();
        if (!children_.DoAll()) {
            // The Abe took over before the deletes were tried, so a refusal must hand back as
            // well. After closes the Before above; on success Announce does that.
            abe_->GiveBack();
            this->After();
            return 0;
        }
        Announce();
        return 1;
    }
    void Undo() override
    {
        if (!done_) return;
        this->Before();
        children_.UndoAll();
        abe_->GiveBack();
        PublishEvent(ProjectActivityEvents<TimeT>::RemoveAbe(TaskOfRow(target_), abe_));
        PublishEvent(ProjectActivityEvents<TimeT>::Add(TaskOfRow(row_), activity_));
        dirty_->Restore();
        done_ = 0;
        this->After();
    }
    void Redo() override { static_cast<void>(Reapply()); }
    int Reapply() override
    {
        if (done_) return 1;
        this->Before();
        abe_->TakeOver();
        if (!children_.RedoAll()) {
            abe_->GiveBack();
            this->After();
            return 0;
        }
        Announce();
        return 1;
    }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    ProjectActivityAbe<TimeT>* GetAbe() const { return abe_; }

protected:
    ProjectActivityAbe<TimeT>* abe_;

private:
    void Announce()
    {
        PublishEvent(ProjectActivityEvents<TimeT>::Remove(TaskOfRow(row_), activity_));
        PublishEvent(ProjectActivityEvents<TimeT>::AddAbe(TaskOfRow(target_), abe_));
        dirty_->Mark();
        this->After();
        done_ = 1;
    }

    ProjectActivity<TimeT>* activity_;
    // The activity's row when the command was built: the activity's events name its task, the
    // Abe's events that of target_.
    RowT* row_;
    RowT* target_;
    std::unique_ptr<DirtyHandler> dirty_;
    ChildCommands children_;
    int done_ = 0;
};
