#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/constraints/ConstraintGraphicBase.h"

class PopupMenuClient;
class PopupMenuCommand;
template <class TimeT> class RelativeConstraint;

// The line of one relative constraint inside the view's constraint picture, from the bar of its
// first activity to the bar of its second. It belongs to no row: its rectangle is in plan
// coordinates.
template <class TimeT> class ConstraintGraphic : public ConstraintGraphicBase
{
public:
    ConstraintGraphic(IPlanView* view, RelativeConstraint<TimeT>* constraint)
        : ConstraintGraphicBase(view), constraint_(constraint)
    {
    }

    // The area the line may cover; empty while a bar of it is not in the view.
    RECT GetRect() override { return LineArea(); }
    bool IsViolated() const override;
    // "Edit constraint..." and "Remove constraint"; a double click edits.
    void AddMenuEntries(PopupMenuClient& client);
    PopupMenuCommand* CreateDefaultMenuCommand();

    RelativeConstraint<TimeT>* GetConstraint() const { return constraint_; }

protected:
    bool FindBarRects(Graphic* root, RECT& lhs, RECT& rhs) override;

private:
    RelativeConstraint<TimeT>* constraint_; // not owned
};

extern template class ConstraintGraphic<Time>;
extern template class ConstraintGraphic<TimeSpan>;
