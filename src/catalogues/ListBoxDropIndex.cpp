/*
 * Finds the drop row by adding up row heights with list-box messages; an empty list gives 0.
 */
#include "catalogues/ListBoxDropIndex.h"

#include "platform/mfc/CListBox.h"
#include "platform/win/controls/ControlStyles.h"

int ListBoxDropIndex(CListBox& list, int y)
{
    const auto count = static_cast<int>(list.SendMessage(LB_GETCOUNT, 0, 0));
    int sum = 0;
    for (auto row = static_cast<int>(list.SendMessage(LB_GETTOPINDEX, 0, 0)); row < count; ++row) {
        sum += static_cast<int>(list.SendMessage(LB_GETITEMHEIGHT, static_cast<WPARAM>(row), 0));
        // With rows 16 high and row 5 on top, y = 20 passes sum 16 and returns row 6 at sum 32.
        if (sum >= y) return row;
    }
    return count;
}
