#pragma once

#include "platform/win/base/Geometry.h"

#include <vector>

class DragCanvasRow;
class DraggingProjectActivity;
class DraggingProjectActivityLink;
class IPlanView;
struct PeekInfo;

// The task rows of one view in the order of its picture; the owner deletes the rows.
class DragProjectCanvas : public std::vector<DragCanvasRow*>
{
public:
    void RefreshAll();
    DragCanvasRow* RowAt(POINT point) const;
    int PlaceAtPoint(DraggingProjectActivity* activity, POINT point, int forward);
    // Places the activity along the link from its placed other end on the row that suits it
    // best; 1 only when a row with room was found.
    int PlaceLinked(DraggingProjectActivity* activity, DraggingProjectActivityLink* link);
    // Deletes the rows.
    void DeleteRows();
};

// A row for every task row the view's picture shows, and where the peek record lives.
void CollectDragProjectCanvas(IPlanView* view, DragProjectCanvas& canvas, PeekInfo** info);
