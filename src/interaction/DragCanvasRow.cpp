/*
 * A row of the drag canvas that keeps its view, its model row and its key, and answers every
 * question about room or placing with a refusal. Hit tests, fits and placements give 0, and the
 * gap and frame come back as default values, so a caller that places an activity here must handle
 * the 0. The free-slot searches leave their output range untouched.
 */
#include "interaction/DragCanvasRow.h"

#include "interaction/DraggingProjectActivity.h"

DragCanvasRow::DragCanvasRow(IPlanView* view, RowT* row, int rowKey) : view_(view), row_(row), rowKey_(rowKey)
{
}
DragCanvasRow::~DragCanvasRow() = default;
void DragCanvasRow::RefreshBand() {}
int DragCanvasRow::HitTest(POINT) const
{
    return 0;
}
DragCanvasRow::Days DragCanvasRow::FreeGapAt(const Day<Time>&) const
{
    return Days();
}
int DragCanvasRow::Fits(const Days&) const
{
    return 0;
}
int DragCanvasRow::Accept(DraggingProjectActivity*)
{
    return 0;
}
int DragCanvasRow::AcceptsRequirements(const ProjectActivity<TimeSpan>&) const
{
    return 0;
}
int DragCanvasRow::PlaceAsIs(DraggingProjectActivity*)
{
    return 0;
}
int DragCanvasRow::PlaceWithStart(DraggingProjectActivity*, const Day<Time>&)
{
    return 0;
}
int DragCanvasRow::PlaceWithEnd(DraggingProjectActivity*, const Day<Time>&)
{
    return 0;
}
int DragCanvasRow::PlaceGrabbed(DraggingProjectActivity*, POINT, int)
{
    return 0;
}
int DragCanvasRow::FreeSlotBefore(const Days&, const DraggingProjectActivity&, Days&) const
{
    return 0;
}
int DragCanvasRow::FreeSlotAfter(const Days&, const DraggingProjectActivity&, Days&) const
{
    return 0;
}
RECT DragCanvasRow::FrameOf(const Days&) const
{
    return RECT{};
}
void DragCanvasRow::CountFreeWorkingDays(const DraggingProjectActivity&) const {}
void DragCanvasRow::Remove(const TemporaryProjectActivity*) {}
