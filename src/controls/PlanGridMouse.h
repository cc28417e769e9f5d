#pragma once

#include "platform/win/base/WinTypes.h"

class PlanGridBase;

// How a grid reacts to the user: hit codes of its own for the headers (so Windows sends it non-client
// mouse messages there), sizing cursors, header clicks, size drags, scroll bars and keys.
class PlanGridMouse {
public:
    static bool Handle(PlanGridBase& grid, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    static int HitTest(PlanGridBase& grid, POINT screen);
    // Inverts the 2-pixel feedback line of a size drag at a screen point (again: erases it).
    static void FeedbackLine(PlanGridBase& grid, int mode, POINT screen);
    static void ScrollColumns(PlanGridBase& grid, int code, int thumb);
    static void ScrollRows(PlanGridBase& grid, int code, int thumb);

private:
    static void ButtonDown(PlanGridBase& grid, UINT message, int hit, POINT screen);
    static void ButtonUp(PlanGridBase& grid, UINT message, int hit, POINT screen);
    static void MouseMove(PlanGridBase& grid, int hit, POINT screen);
    static void TrackClick(PlanGridBase& grid, int mode, int item, bool doubleClick);
    static void SizeDrag(PlanGridBase& grid, int mode, POINT client);
    static int ColumnAt(PlanGridBase& grid, POINT client);
};
