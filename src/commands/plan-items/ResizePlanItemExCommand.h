#pragma once

#include "commands/plan-items/ResizePlanItemSimpleCommand.h"
#include "core/plan/PlanItem.h"

#include <memory>

// The recorded resize of one plan item: one undo step around the change itself.
template <class Row, class Other, class TimeT> class ResizePlanItemExCommand : public Command
{
public:
    using ItemT = PlanItem<Row, Other, TimeT>;

    ResizePlanItemExCommand(ItemT* item, const Range<TimeT>& period)
        : Command(PlanKeyOf(item->GetPlanInstance())),
          child_(std::make_unique<ResizePlanItemSimpleCommand<Row, Other, TimeT>>(item, period))
    {
    }

    // A refused resize refuses the step.
    int Do() override { return child_->Do() != 0 ? 1 : 0; }
    void Undo() override { child_->Undo(); }
    void Redo() override { child_->Redo(); }
    int Reapply() override { return child_->Reapply(); }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    ResizePlanItemSimpleCommand<Row, Other, TimeT>& GetChild() { return *child_; }

private:
    std::unique_ptr<ResizePlanItemSimpleCommand<Row, Other, TimeT>> child_;
};
