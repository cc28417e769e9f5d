#pragma once

#include "controls/RowDragQuery.h"
#include "platform/win/base/WinTypes.h"

// The state of one add-item drag, kept by the grid that started it and handed to the targets.
struct AddItemRecord {
    int kind = 0;
    LPARAM payload = 0;
    RECT ghost{};
    LPARAM rowData = 0;
    RowDragQuery query;
    int provisionalRow = 0;
    int lastResult = 0;
    int targetRow = 0;
    int markedRow = 0;
};
