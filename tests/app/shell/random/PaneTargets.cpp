/*
 * Lists what a pane draws as client rectangles and picks points to aim the mouse at. CollectDrawn
 * walks the tree of graphics below the pane's picture, converts each accepted rectangle with
 * ToClient and cuts it to the cell area. AimAtDrawn takes a fresh list at each call, so its point
 * fits the present scroll position and layout, while AimAtHeaders and ColumnsAway work from the
 * pane's measures alone.
 */
#include "PaneTargets.h"

#include "graphics/Graphic.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/base/Rect.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/planview/IPlanView.h"

#include <algorithm>
#include <typeinfo>

RECT ToClient(IPlanView& pane, int row, RECT rect)
{
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    {
        // The device context lives only in this block, so it is released before the corners are
        // moved from the row to the pane.
        MappedWindowDC dc(pane.CreateItemDCSetup(row), pane.GetWindow());
        dc->LPtoDP(corners, 2);
    }
    pane.RowToClient(row, corners[0]);
    pane.RowToClient(row, corners[1]);
    // A mapping may flip an axis, so the corners are sorted again: (40, 30) and (10, 5) give 10,
    // 5, 40, 30. Unsorted, IntersectRect would take the rectangle for empty.
    return RECT{std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[1].y),
                std::max(corners[0].x, corners[1].x), std::max(corners[0].y, corners[1].y)};
}

namespace
{
void Collect(IPlanView& pane, Graphic* graphic, const RECT& cells, std::vector<DrawnThing>& out)
{
    for (Graphic* child : graphic->GetChildren()) {
        const int row = child->GetItemKey();
        // The name of the dynamic type is spelled differently by each compiler, hence the search
        // for a part of it instead of a comparison.
        const std::string kind = typeid(*child).name();
        // A row's picture stands for the whole row; what it holds is what a person aims at.
        if (row > 0 && kind.find("Picture") == std::string::npos) {
            const RECT own = child->GetRect();
            if (own.left < own.right && own.top < own.bottom) {
                RECT client = ToClient(pane, row, own);
                RECT shown{};
                if (IntersectRect(&shown, &client, &cells)) out.push_back(DrawnThing{kind, row, shown});
            }
        }
        // Goes down even when the child itself was left out, because a skipped picture still holds
        // the pieces to aim at.
        Collect(pane, child, cells, out);
    }
}
} // namespace

std::vector<DrawnThing> CollectDrawn(IPlanView& pane)
{
    std::vector<DrawnThing> drawn;
    PlanViewPicture* picture = pane.GetPicture();
    if (!picture) return drawn;
    RECT cells{};
    pane.GetCellAreaRect(cells);
    Collect(pane, picture, cells, drawn);
    return drawn;
}

bool AimAtDrawn(IPlanView& pane, std::mt19937& random, POINT& point, std::string* kind)
{
    const std::vector<DrawnThing> drawn = CollectDrawn(pane);
    if (drawn.empty()) return false;
    const DrawnThing& thing = drawn[random() % drawn.size()];
    const RECT& r = thing.client;
    const LONG width = std::max<LONG>(1, r.right - r.left);
    const LONG height = std::max<LONG>(1, r.bottom - r.top);
    // For a rectangle from (100, 20) to (140, 30) the fixed cases give (101, 25), (138, 25), (120,
    // 21) and (120, 25). The right edge is exclusive, so 2 is taken off to land inside; the min
    // calls keep tiny rectangles from being overshot.
    switch (random() % 5) {
    case 0:
        point = POINT{r.left + std::min<LONG>(1, width - 1), r.top + height / 2};
        break;
    case 1:
        point = POINT{r.right - std::min<LONG>(2, width), r.top + height / 2};
        break;
    case 2:
        point = POINT{r.left + width / 2, r.top + std::min<LONG>(1, height - 1)};
        break;
    case 3:
        point = POINT{r.left + width / 2, r.top + height / 2};
        break;
    default:
        point =
            POINT{r.left + static_cast<LONG>(random() % width), r.top + static_cast<LONG>(random() % height)};
        break;
    }
    if (kind) *kind = thing.kind;
    return true;
}

POINT AimAtHeaders(IPlanView& pane, std::mt19937& random)
{
    RECT cells{};
    pane.GetCellAreaRect(cells);
    RECT client{};
    pane.GetWindow()->GetClientRect(&client);
    // Without a strip left of the cells the column headers are taken instead, so a point comes
    // back either way.
    if (random() % 2 && cells.left > client.left) {
        // A row header, beside the rows.
        const LONG height = std::max<LONG>(1, cells.bottom - cells.top);
        return POINT{client.left +
                         static_cast<LONG>(random() % static_cast<unsigned>(cells.left - client.left)),
                     cells.top + static_cast<LONG>(random() % height)};
    }
    const LONG width = std::max<LONG>(1, cells.right - cells.left);
    const LONG top = std::max<LONG>(1, cells.top - client.top);
    return POINT{cells.left + static_cast<LONG>(random() % width),
                 client.top + static_cast<LONG>(random() % top)};
}

POINT ColumnsAway(IPlanView& pane, POINT point, int columns)
{
    // A negative count moves left: x 150 with columns 20 wide and a count of -3 gives 90. The
    // result is not cut to the pane.
    return POINT{point.x + columns * pane.GetColumnWidth(), point.y};
}
