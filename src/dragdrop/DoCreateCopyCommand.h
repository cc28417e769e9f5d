#pragma once

#include "commands/composite/CommandList.h"
#include "dragdrop/RowPictureVisitor.h"

class PlanItemRep;

// Run over the source row picture of a copy: appends one new item for each item starting in the
// days first..last, moved by the offset in days; on plan rows only where the moved period lies in
// the plan period. Activity items are copied along their own row; duties go to the employee of
// the target row, with that employee's requirements and the original's duty type.
class DoCreateCopyCommand : public RowPictureVisitor<DoCreateCopyCommand>
{
public:
    DoCreateCopyCommand(CommandList::Commands& commands, int first, int last, int offsetDays,
                        PlanItemRep* target)
        : commands_(commands), first_(first), last_(last), offset_(offsetDays), target_(target)
    {
    }

    template <class Row, class Other, class TimeT> int Collect(PlanPicture<Row, Other, TimeT>* picture);

    PlanItemRep* GetTarget() const { return target_; }

private:
    CommandList::Commands& commands_;
    int first_;
    int last_;
    int offset_;
    PlanItemRep* target_; // not owned
};

extern template class RowPictureVisitor<DoCreateCopyCommand>;
