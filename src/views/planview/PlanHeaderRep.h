#pragma once

#include "controls/ColHeaderRep.h"
#include "core/time/Time.h"

class IPlanView;

// The header of a dated column of the activity or duty plan: one period of the current
// resolution from its first day. It marks the progress date and offers the column's menu:
// widen or restore the column, toggle the progress date, remove the assignments or the duties of
// the period.
class PlanHeaderRep : public ColHeaderRep
{
public:
    // Appends itself to the view's column representations, which own it.
    PlanHeaderRep(IPlanView* view, const Time& date);

    void Draw(const DRAWITEMSTRUCT& item) override;
    void Print(const DRAWITEMSTRUCT& item) override;

    const Time& GetDate() const { return date_; }
    IPlanView* GetView() const { return view_; }
    // The grid's index of the column, stored once the column was added.
    int GetColumn() const { return column_; }
    void SetColumn(int column) { column_ = column; }

private:
    Time date_;
    IPlanView* view_; // not owned
    int column_ = 0;
};
