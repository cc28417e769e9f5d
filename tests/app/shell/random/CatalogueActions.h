#pragma once

#include "platform/win/base/WinTypes.h"

#include <random>

class CWnd;
class IPlanView;

// A planner's use of the catalogue windows: opened from the main menu, edited through their
// buttons, lists and fields, and their entries dragged into the panes (work teams and competences
// onto the activity plan, employees and duty types onto the duty plan) or stamped there.
class CatalogueActions
{
public:
    CatalogueActions(std::mt19937& random, CWnd& frame) : random_(random), frame_(frame) {}

    void Act(IPlanView& activities, IPlanView& duties);
    // A row of an open catalogue's list dragged into a pane, the catalogue opened first where none
    // with a filled list is open; false when no list had a row to drag.
    bool DragEntry(IPlanView& activities, IPlanView& duties);

    int opened = 0;
    int dragged = 0;

private:
    bool PressOnRow(HWND list, POINT& press);
    void ClickRow(HWND list);
    bool DragRow(HWND list, IPlanView& activities, IPlanView& duties);

    std::mt19937& random_;
    CWnd& frame_;
};
