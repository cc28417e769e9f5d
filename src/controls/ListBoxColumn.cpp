/*
 * Cuts a list box row to one column's extent, which is measured anew on every call.
 */
#include "controls/ListBoxColumn.h"

#include "controls/BoxImp.h"
#include "controls/ListBoxColumnRect.h"
#include "platform/mfc/CWnd.h"

#include <algorithm>

RECT ListBoxColumn::GetCellRect(const RECT& row) const
{
    RECT cell = row;
    if (box_) {
        CWnd* owner = box_->GetOwnerWindow();
        RECT extent = row;
        if (ListBoxColumnRect(owner ? owner->m_hWnd : nullptr, box_->GetListWindow(), headerId_, &extent)) {
            cell.left = extent.left;
            cell.right = extent.right;
        }
    }
    cell.left = std::max(cell.left, row.left + 2);
    cell.right = std::min(cell.right, row.right - 2);
    // For a row from 0 to 100 and a header at 120 to 150, right is 98, so the cell becomes empty
    // at 120.
    if (cell.right < cell.left) cell.right = cell.left;
    return cell;
}
