/*
 * Holds the canvas rows as owned raw pointers and finds no row and no place for any point or link.
 * DeleteRows is what frees them.
 */
#include "interaction/DragProjectCanvas.h"

#include "interaction/DragCanvasRow.h"
#include "interaction/PeekInfo.h"

void DragProjectCanvas::RefreshAll() {}
DragCanvasRow* DragProjectCanvas::RowAt(POINT) const
{
    return nullptr;
}
int DragProjectCanvas::PlaceAtPoint(DraggingProjectActivity*, POINT, int)
{
    return 0;
}
int DragProjectCanvas::PlaceLinked(DraggingProjectActivity*, DraggingProjectActivityLink*)
{
    return 0;
}
void DragProjectCanvas::DeleteRows()
{
    for (auto* row : *this)
        delete row;
    // Drops the dangling pointers, so a second call deletes nothing twice.
    clear();
}
void CollectDragProjectCanvas(IPlanView*, DragProjectCanvas&, PeekInfo** info)
{
    if (info) *info = &GetPeekInfo();
}
