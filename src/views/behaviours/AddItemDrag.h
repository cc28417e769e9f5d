#pragma once

#include "dragdrop/PlanItemRep.h"
#include "platform/win/base/WinTypes.h"
#include "views/planview/StatusBarFeedBack.h"

#include <memory>
#include <string>

// The add-item drag of a main pane: a temporary row stands for what is dragged from a catalogue
// list while the grid runs the drag over every pane that takes its kind, and goes when the drag
// ends, dropped or not. The drag owns it, not the view's rows: a rebuild of the view while the drag
// runs deletes those, and the panes the drag enters next still read it.
// The status bar says where to drop while the drag runs, and shows what it showed before once it ends.
template <class DragBehaviour, class View, class Dragged>
void RunAddItemDrag(View& view, int kind, Dragged* dragged, const char* whereToDrop)
{
    std::unique_ptr<PlanItemRep> payload = view.TakeRowRep(new PlanItemRep(&view));
    payload->SetBehaviour(new DragBehaviour(&view, payload.get(), dragged));
    StatusBarFeedBack status;
    const std::string shown = StatusBarFeedBack::Shown();
    status.Show(whereToDrop);
    view.StartAddItem(kind, reinterpret_cast<LPARAM>(payload.get()));
    status.Show(shown.c_str());
}

// The behaviour of the drag's temporary row that the payload names, or null.
template <class DragBehaviour> DragBehaviour* DraggedBehaviour(LPARAM payload)
{
    auto* dragged = reinterpret_cast<PlanItemRep*>(payload);
    return dragged ? dynamic_cast<DragBehaviour*>(dragged->GetBehaviour()) : nullptr;
}

// A provisional row the grid gives back.
template <class View> void ReleaseAddedRow(View& view, LPARAM data)
{
    view.TakeRowRep(reinterpret_cast<PlanItemRep*>(data)).reset();
}
