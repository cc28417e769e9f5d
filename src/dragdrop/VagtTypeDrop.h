#pragma once

#include "dragdrop/RowPictureVisitor.h"

class Command;
template <class Row, class Other, class TimeT> class PlanPicture;
class VagtType;

// A duty type dropped (or stamped) on an employee row at a time of the row: a duty of the type on
// that day, where the employee's row shows the day and the duty fits between the row's duties.
// Activity rows take none. Run over the row's picture; it stops at the row picture.
class VagtTypeDrop : public RowPictureVisitor<VagtTypeDrop>
{
public:
    // minutes: the dropped point in the row's time, as the bars draw it.
    VagtTypeDrop(VagtType* dutyType, int minutes, bool build)
        : dutyType_(dutyType), minutes_(minutes), build_(build)
    {
    }

    template <class Row, class Other, class TimeT> int Collect(PlanPicture<Row, Other, TimeT>* picture);

    int CanDrop() const { return canDrop_; }
    // The new duty's command, owned by the caller; null when refused or not asked to build.
    Command* TakeCommand();

private:
    VagtType* dutyType_; // not owned
    int minutes_;
    bool build_;
    int canDrop_ = 0;
    Command* command_ = nullptr;
};
