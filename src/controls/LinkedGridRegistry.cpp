/*
 * Keeps a list of plan grids and copies column, level and row geometry from one of them to the
 * rest by window messages. Push walks a copy of the list and asks the live one, through Contains,
 * before it touches a grid again, because a message may have removed a grid meanwhile.
 */
#include "controls/LinkedGridRegistry.h"

#include "controls/PlanGridLayout.h"
#include "controls/PlanGridMessages.h"
#include "platform/win/messages/Messages.h"

#include <algorithm>

LinkedGridRegistry& LinkedGridRegistry::Instance()
{
    static LinkedGridRegistry registry;
    return registry;
}

void LinkedGridRegistry::Add(PlanGridLayout* layout)
{
    // A grid added twice keeps its one entry and its place.
    if (!Contains(layout)) grids_.push_back(layout);
}

void LinkedGridRegistry::Remove(PlanGridLayout* layout)
{
    grids_.erase(std::remove(grids_.begin(), grids_.end(), layout), grids_.end());
}

bool LinkedGridRegistry::Contains(const PlanGridLayout* layout) const
{
    return std::find(grids_.begin(), grids_.end(), layout) != grids_.end();
}

void LinkedGridRegistry::Push(PlanGridLayout& from, DWORD bits)
{
    // A copy: the messages below may destroy grids.
    const std::vector<PlanGridLayout*> grids = grids_;
    const HWND self = from.window;
    for (PlanGridLayout* other : grids) {
        // Contains compares addresses without reading through them, so it can be asked about a
        // grid that is already destroyed.
        if (other == &from || !Contains(other) || !Contains(&from)) continue;
        if (!(from.style & bits & (PGS_LINKCOLUMNS | PGS_LINKROWS))) continue;
        const HWND target = other->window;
        if (from.style & PGS_LINKCOLUMNS) {
            if (SendMessage(target, PGM_GETCOLUMNWIDTH, 0, 0) != from.columnWidth)
                SendMessage(target, PGM_SETCOLUMNWIDTH, static_cast<WPARAM>(from.columnWidth), 0);
            if (SendMessage(target, PGM_GETFIRSTCOLUMN, 0, 0) != from.firstColumn)
                SendMessage(target, PGM_SETFIRSTCOLUMN, static_cast<WPARAM>(from.firstColumn), 0);
            // The set messages above may have removed either grid, and the next lines read fields
            // of both.
            if (!Contains(other) || !Contains(&from)) continue;
            const long d = other->levelCount;
            const long e = other->levelWidth;
            const long n = from.levelCount;
            if (d != 0 && n != 0) {
                const long width = static_cast<long>(from.levelWidth) * n;
                // The level widths must be whole pixels in both grids, so the total grows to the
                // next multiple of both counts. With 3 levels of 25 here and 2 there, 75 becomes
                // 78: 26 per level here, 39 there.
                long g = width;
                while (g % d != 0 || g % n != 0) ++g;
                if (g != width) SendMessage(self, PGM_SETLEVELWIDTH, static_cast<WPARAM>(g / n), 0);
                if (e != g / d) SendMessage(target, PGM_SETLEVELWIDTH, static_cast<WPARAM>(g / d), 0);
            }
        }
        if ((from.style & PGS_LINKROWS) && Contains(other) && Contains(&from)) {
            SendMessage(target, PGM_SETROWHEIGHT, static_cast<WPARAM>(from.rowHeight), 0);
            SendMessage(target, PGM_SETFIRSTROW, static_cast<WPARAM>(from.firstRow), 0);
        }
    }
}
