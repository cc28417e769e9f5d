#pragma once

#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class ProjectActivity;

// Takes a plan item out of its row and its project activity. Used only inside
// DeletePlanItemCommand; owns the item while done. An item its row does not hold under its start
// is left alone: Do answers 0 and the command owns nothing.
template <class Row, class Other, class TimeT>
class DeletePlanItemSimpleCommand : public Command, public DirtyHandler
{
public:
    using ItemT = PlanItem<Row, Other, TimeT>;

    DeletePlanItemSimpleCommand(ItemT* item, int quiet);
    ~DeletePlanItemSimpleCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override { static_cast<void>(Do()); }
    int Reapply() override { return done_ ? 1 : Do(); }

    ItemT* GetItem() const { return item_; }

private:
    ItemT* item_;
    ProjectActivity<TimeT>* activity_;
    int done_ = 0;
    int quiet_;
};

extern template class DeletePlanItemSimpleCommand<Task, Resource, Time>;
extern template class DeletePlanItemSimpleCommand<Resource, Task, Time>;
extern template class DeletePlanItemSimpleCommand<Task, Resource, TimeSpan>;
extern template class DeletePlanItemSimpleCommand<Resource, Task, TimeSpan>;
