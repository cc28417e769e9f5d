#pragma once

// The record of PGN_ROWDRAGQUERY: 1 a drag begins, 2 it ended, 3 to 6 the drop result asked for.
struct RowDragQuery {
    int code = 0;
    int row = 0;
    int target = 0;
};
