#include "interaction/DraggingProjectActivity.h"

#include "core/ProjectActivity.h"
#include "graphics/DragDrawingWnd.h"
#include "interaction/DraggingProjectActivityLink.h"

// The template activity is dereferenced for the base and must not be null. The view may be null:
// then no drawing window is made, and users of GetDrawingWnd have to expect that.
DraggingProjectActivity::DraggingProjectActivity(DragProjectCanvas* canvas, IPlanView* view,
                                                 ProjectActivity<TimeSpan>* templateActivity)
    : TemporaryProjectActivity(*templateActivity),
      drawingWnd_(view ? std::make_unique<DragDrawingWnd>(view) : nullptr), canvas_(canvas),
      templateActivity_(templateActivity)
{
}

// Defined where the drawing window's and the links' types are complete.
DraggingProjectActivity::~DraggingProjectActivity() = default;

void DraggingProjectActivity::ReadShiftKey() {}
void DraggingProjectActivity::StartAt(POINT) {}
int DraggingProjectActivity::MoveTo(POINT)
{
    return 0;
}
void DraggingProjectActivity::DrawFrame(const RECT&, SIZE, const RECT&, SIZE) {}
void DraggingProjectActivity::DrawLinked() {}
int DraggingProjectActivity::AllLinkedAccept()
{
    return 1;
}
void DraggingProjectActivity::Hide() {}
void DraggingProjectActivity::ToggleFrames() {}
int DraggingProjectActivity::PlaceWithNewStart(POINT, const Day<Time>&)
{
    return 0;
}
int DraggingProjectActivity::PlaceWithNewEnd(POINT, const Day<Time>&)
{
    return 0;
}
void DraggingProjectActivity::StartWithRange(POINT, const Days&) {}
void DraggingProjectActivity::PlaceStartingAt(const Day<Time>&, const Days&) {}
void DraggingProjectActivity::PlaceEndingAt(const Day<Time>&, const Days&) {}
ProjectActivity<Time>* DraggingProjectActivity::MakeCreateCommands(CompositeCommand&, Project<Time>*)
{
    return nullptr;
}
void DraggingProjectActivity::MakeDropCommands(CompositeCommand&, ProjectActivityCopyMap&) {}
void DraggingProjectActivity::MakeResizeCommands(CompositeCommand&, ProjectActivityCopyMap&) {}
void DraggingProjectActivity::LeaveOccupants() {}
void DraggingProjectActivity::LeaveRow() {}
