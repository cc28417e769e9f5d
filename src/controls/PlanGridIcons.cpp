/*
 * Loads the grid's icons and sizing cursors from the program's resources and keeps them in static
 * storage. Load must run before Icon, which otherwise answers null; the cursors load themselves on
 * first use.
 */
#include "controls/PlanGridIcons.h"

#include "platform/win/windows/Resources.h"
#include "platform/win/windows/Window.h"

#include <QtGlobal>

#include <array>

namespace {
std::array<HICON, 7>& Table()
{
    static std::array<HICON, 7> icons{};
    return icons;
}
} // namespace

// Outside any namespace, as Qt's resource registration needs.
static void InitResources()
{
    static bool done = false;
    if (done) return;
    done = true;
    Q_INIT_RESOURCE(PlanGridResources);
}

void PlanGridIcons::Load(HINSTANCE instance)
{
    InitResources();
    const int ids[7] = {0, 0x125, 0x121, 0x123, 0x124, 0x126, 0};
    for (size_t i = 0; i < Table().size(); ++i) Table()[i] = ids[i] ? LoadIcon(instance, MAKEINTRESOURCE(ids[i])) : nullptr;
}

HICON PlanGridIcons::Icon(int result)
{
    // Result 6 is refused along with the out-of-range values; its table slot is null anyway.
    if (result < 0 || result > 5) return nullptr;
    return Table()[static_cast<size_t>(result)];
}

HCURSOR PlanGridIcons::RowSizeCursor()
{
    InitResources();
    // The static keeps the first answer, even a null one, for the program's life.
    static HCURSOR cursor = LoadCursor(GetModuleHandle(nullptr), MAKEINTRESOURCE(255));
    return cursor;
}

HCURSOR PlanGridIcons::ColumnSizeCursor()
{
    InitResources();
    static HCURSOR cursor = LoadCursor(GetModuleHandle(nullptr), MAKEINTRESOURCE(256));
    return cursor;
}
