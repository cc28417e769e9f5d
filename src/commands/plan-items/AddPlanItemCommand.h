#pragma once

#include "core/catalogues/ResourceRequirement.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"
#include "core/time/Range.h"

#include <type_traits>
#include <vector>

template <class TimeT> class ProjectActivity;
class VagtType;

// Creates one plan item on a row (an activity bar, or a duty of an employee), filed with its
// activity when it has one; owns the item while undone. It keeps the entries the list held when it
// was made, not the list itself; the entries must outlive the first Do: the item's requirements
// refer to them. A duty has no owning activity: its last argument is the duty type it is made of
// (or none), whose id the duty keeps; the type itself need not outlive the command. A row that
// already holds the start, or an item over any part of the period, refuses the item, the same in
// every build: Do (and Reapply) answers 0 and the command changes nothing.
template <class Row, class Other, class TimeT> class AddPlanItemCommand : public Command
{
public:
    using RowT = PlanSchemaRow<Row, Other, TimeT>;
    using ItemT = PlanItem<Row, Other, TimeT>;
    using OwnerT = std::conditional_t<std::is_same_v<Row, Task>, ProjectActivity<TimeT>, const VagtType>;

    AddPlanItemCommand(RowT* row, const Range<TimeT>& period, const ResourceRequirementList& entries,
                       OwnerT* owner);
    // Only some entries of a list.
    AddPlanItemCommand(RowT* row, const Range<TimeT>& period,
                       const std::vector<ResourceRequirement*>& entries, OwnerT* owner);
    ~AddPlanItemCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override;
    int Reapply() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    // A copy of a duty keeps its original's type, of which the duty keeps only the id.
    void SetDutyTypeId(int id) requires std::is_same_v<Row, Resource> { dutyTypeId_ = id; }

    ItemT* GetItem() const { return item_; }
    OwnerT* GetOwner() const { return owner_; }

private:
    // Files the item on its row and with its activity; false when the row refused it.
    bool Enter();

    RowT* row_;
    std::vector<ResourceRequirement*> entries_;
    Range<TimeT> period_;
    int done_ = 0;
    ItemT* item_ = nullptr;
    OwnerT* owner_;
    int dutyTypeId_ = 0;
    DirtyHandler dirty_;
};

extern template class AddPlanItemCommand<Task, Resource, Time>;
extern template class AddPlanItemCommand<Task, Resource, TimeSpan>;
extern template class AddPlanItemCommand<Resource, Task, Time>;
extern template class AddPlanItemCommand<Resource, Task, TimeSpan>;
