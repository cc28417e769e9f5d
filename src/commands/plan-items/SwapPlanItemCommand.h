#pragma once

#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"

// Exchanges the rows of two duties: each keeps its time, requirements and links but belongs to
// the other employee afterwards.
template <class Row, class Other, class TimeT> class SwapPlanItemCommand : public Command
{
public:
    using ItemT = PlanItem<Row, Other, TimeT>;
    using RowT = PlanSchemaRow<Row, Other, TimeT>;

    // first: the duty whose bar received the drop; second: the dragged duty.
    SwapPlanItemCommand(ItemT* first, ItemT* second);

    int Do() override;
    void Undo() override;
    void Redo() override { Do(); }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    // Takes p out of pRow and q out of qRow, then files each in the other's row at its own start;
    // false, and nothing changed, when a start is taken (refused in every build).
    bool Exchange(RowT* pRow, ItemT* p, RowT* qRow, ItemT* q);
    void Announce() const;

    DirtyHandler firstDirty_;
    DirtyHandler secondDirty_;
    ItemT* first_;
    ItemT* second_;
    RowT* firstRow_;
    RowT* secondRow_;
};

extern template class SwapPlanItemCommand<Resource, Task, Time>;
extern template class SwapPlanItemCommand<Resource, Task, TimeSpan>;
