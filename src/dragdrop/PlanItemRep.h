#pragma once

#include "dragdrop/CollapsedHandler.h"
#include "dragdrop/DropAnswer.h"
#include "dragdrop/DropHandlerMap.h"
#include "dragdrop/ItemIndex.h"
#include "platform/win/base/Geometry.h"

#include <memory>

class Command;
class Graphic;
class IPlanView;
class PlanItemRepBehaviour;

// The data of one grid row: its behaviour (owned), its picture, which the view's picture owns as
// one of its children, the drop handlers by drag kind, its grid row index (its item) and whether it
// shows its items collapsed.
class PlanItemRep : public ItemIndex, public CollapsedHandler
{
public:
    // Registers with the view's row list, which owns the representation from now on, and files the
    // drop handler of every dragged type a row may take.
    explicit PlanItemRep(IPlanView* view);
    PlanItemRep(const PlanItemRep&) = delete;
    PlanItemRep& operator=(const PlanItemRep&) = delete;
    // Deletes the behaviour and the handlers; the picture stays with the view's picture, which
    // clears its children before the rows go.
    virtual ~PlanItemRep();

    void SetRow(int row) { SetItemKey(row); }
    int GetRow() const { return GetItemKey(); }
    int GetItem() const { return GetItemKey(); }
    ItemIndex& GetItemIndex() { return *this; }
    CollapsedHandler& GetCollapsedHandler() { return *this; }

    // Takes the behaviour, deleting the one it replaces.
    void SetBehaviour(PlanItemRepBehaviour* behaviour);
    PlanItemRepBehaviour* GetBehaviour() const { return behaviour_.get(); }

    // Replaces the row picture, deleting the old one out of the view's picture, and sets the row's
    // line count from the new picture.
    void SetPicture(Graphic* picture);
    Graphic* GetPicture() const { return picture_; }
    Graphic* GetItemRef() const { return picture_; }

    // May the dragged object of the kind be dropped at the row-relative point; the drop's command
    // (owned by the caller), or null. The start point is where the drag took the mouse, in screen
    // coordinates, or the stamp point of a stamp.
    DropAnswer CanDrop(int kind, void* payload, POINT rowPoint, POINT startPoint);
    Command* Drop(int kind, void* payload, POINT rowPoint, POINT startPoint);
    DropHandlerMap& GetDropHandlers() { return handlers_; }

    // Expands a collapsed row or collapses an expanded one: the item bars are built again, the grid
    // row gets its new height and the row is redrawn.
    void ToggleCollapsed();

    IPlanView* GetView() const { return view_; }

    // The drag kind of a duty type, which the duty stamper stamps.
    static constexpr int dutyTypeKind = 5;

private:
    IPlanView* view_; // not owned
    std::unique_ptr<PlanItemRepBehaviour> behaviour_;
    Graphic* picture_ = nullptr; // owned by the view's picture
    DropHandlerMap handlers_;
};
