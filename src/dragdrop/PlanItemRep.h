#pragma once

#include "dragdrop/CollapsedHandler.h"
#include "dragdrop/ItemIndex.h"
#include "platform/win/Geometry.h"
#include "platform/win/WinTypes.h"

#include <memory>

class Command;
class Graphic;
class IPlanView;
class PlanItemRepBehaviour;

// The data of one grid row: its row key, its behaviour (owned) and its picture, which the view's
// picture owns as one of its children.
class PlanItemRep
{
public:
    // Registers with the view's row list, which owns the representation from now on.
    explicit PlanItemRep(IPlanView* view);
    PlanItemRep(const PlanItemRep&) = delete;
    PlanItemRep& operator=(const PlanItemRep&) = delete;
    // Deletes the behaviour; the picture stays with the view's picture, which clears its children
    // before the rows go.
    virtual ~PlanItemRep();

    void SetRow(int row) { index_.SetItemKey(row); }
    int GetRow() const { return index_.GetItemKey(); }
    ItemIndex& GetItemIndex() { return index_; }

    // Takes the behaviour, deleting the one it replaces.
    void SetBehaviour(PlanItemRepBehaviour* behaviour);
    PlanItemRepBehaviour* GetBehaviour() const { return behaviour_.get(); }

    CollapsedHandler& GetCollapsedHandler() { return collapsed_; }

    // Replaces the row picture, deleting the old one out of the view's picture, and sets the row's
    // line count from the new picture's items.
    void SetPicture(Graphic* picture);
    Graphic* GetPicture() const { return picture_; }

    // The row's drop handler: may the drag be dropped at the row-relative point, and the command
    // of the drop (owned by the caller), or null. An employee row takes a duty type (kind 5, the
    // payload a VagtType) as a new duty of that type on the day under the point.
    virtual int CanDrop(int kind, LPARAM payload, POINT point);
    virtual Command* DoDrop(int kind, LPARAM payload, POINT point);

    IPlanView* GetView() const { return view_; }

    static constexpr int dutyTypeKind = 5;

private:
    // The row's time at a row-relative point, in minutes as the bars are drawn.
    int RowMinutesAt(POINT point);

    IPlanView* view_; // not owned
    ItemIndex index_;
    CollapsedHandler collapsed_;
    std::unique_ptr<PlanItemRepBehaviour> behaviour_;
    Graphic* picture_ = nullptr; // owned by the view's picture
};
