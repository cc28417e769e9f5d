/*
 * Checks the set-ups that map plan time and grid rows to pixels in a device context.
 * MappedWindowDC applies a set-up when it is built and gives the context its former values back
 * when it goes, so the tests read the five mapping values before, during and after that scope.
 * Logical x is in minutes, and a window extent covers one column by 100 units of height; the
 * viewport extent is the same area in pixels. The current resolution is shared by the whole
 * process, so each test that depends on it chooses it before applying a set-up.
 */
#include "../../controls/FakePlanGrid.h"
#include "TempFolder.h"
#include "app/ResolutionManager.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/windows/WinStyles.h"
#include "views/drawing/DCSetupFactory.h"
#include "views/drawing/GridDCSetup.h"
#include "views/drawing/ItemDCSetup.h"
#include "views/drawing/LocalGridDCSetup.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/drawing/PrinterGridDCSetup.h"
#include "views/drawing/PrinterItemDCSetup.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{
// A scrolled grid: 30-pixel columns from column 3, 20-pixel row lines from line 5, the cell area at
// (40, 25); row 2 spans 3 lines, a row it does not know answers -1 lines.
class ScrolledGrid : public FakePlanGrid
{
public:
    // Both fields belong to the base class, so they are assigned here and can't have initialisers
    // like the ones below.
    ScrolledGrid()
    {
        columnWidth = 30;
        firstColumn = 3;
    }
    int rowHeight = 20;
    int firstRow = 5;
    RECT cells{40, 25, 640, 425};

    int GetCellAreaRect(RECT& rect) override
    {
        rect = cells;
        return 1;
    }
    int GetRowHeight() override { return rowHeight; }
    int GetFirstRow() override { return firstRow; }
    // The three answers feed the item set-up a tall row, a single line and an unknown row, for
    // which the tests expect heights of 57, 17 and 1 pixels.
    int GetRowLines(int row) override { return row == 2 ? 3 : row == 1 ? 1 : -1; }
};

// The five mapping values of a context.
struct Mapping {
    int mode;
    SIZE windowExtent;
    SIZE viewportExtent;
    POINT windowOrigin;
    POINT viewportOrigin;
};

Mapping Read(const CDC& dc)
{
    return Mapping{dc.GetMapMode(), dc.GetWindowExt(), dc.GetViewportExt(), dc.GetWindowOrg(),
                   dc.GetViewportOrg()};
}

// The mode has to come first. Switching to MM_TEXT sets the extents to 1 by 1, and GDI ignores
// extents given in that mode, so extents set before the switch would be lost.
void Put(CDC& dc, const Mapping& mapping)
{
    dc.SetMapMode(mapping.mode);
    dc.SetWindowExt(mapping.windowExtent);
    dc.SetViewportExt(mapping.viewportExtent);
    dc.SetWindowOrg(mapping.windowOrigin);
    dc.SetViewportOrg(mapping.viewportOrigin);
}

bool operator==(const SIZE& a, const SIZE& b)
{
    return a.cx == b.cx && a.cy == b.cy;
}
bool operator==(const POINT& a, const POINT& b)
{
    return a.x == b.x && a.y == b.y;
}

std::string Show(const Mapping& m)
{
    return "mode " + std::to_string(m.mode) + " window ext (" + std::to_string(m.windowExtent.cx) + ", " +
           std::to_string(m.windowExtent.cy) + ") viewport ext (" + std::to_string(m.viewportExtent.cx) +
           ", " + std::to_string(m.viewportExtent.cy) + ") window org (" + std::to_string(m.windowOrigin.x) +
           ", " + std::to_string(m.windowOrigin.y) + ") viewport org (" + std::to_string(m.viewportOrigin.x) +
           ", " + std::to_string(m.viewportOrigin.y) + ")";
}

// Extents are compared as stored and not as a ratio: {1440, 100} to {30, 20} differs from {2880,
// 200} to {60, 40}, although both scale alike.
bool Same(const Mapping& a, const Mapping& b)
{
    return a.mode == b.mode && a.windowExtent == b.windowExtent && a.viewportExtent == b.viewportExtent &&
           a.windowOrigin == b.windowOrigin && a.viewportOrigin == b.viewportOrigin;
}

// A context in a mapping of its own before any set-up is applied: the item set-up moves its viewport
// origin, the printer item set-up keeps its origins.
const Mapping Before{MM_ANISOTROPIC, {2, 3}, {5, 7}, {3, 4}, {7, 11}};

// One week in minutes, 7 * 1440. As it isn't zero, a set-up that left the origin out would give a
// wrong window origin.
constexpr int T0 = 10080;

class DCSetupTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Choosing a resolution stores it in the settings: they go to a temporary folder.
        folders_ = std::make_unique<ScopedUserFolders>();
        previous_ = ResolutionManager::Instance().GetCurrent();
    }
    static void TearDownTestSuite()
    {
        // The resolution is put back while the temporary folder is still in use, because setting
        // it writes to the settings; the other order would write outside that folder.
        ResolutionManager::Instance().SetResolution(previous_);
        folders_.reset();
    }

    static void UseResolution(int days)
    {
        // If no resolution has this number of days, the loop changes nothing and the assertion
        // reports it. The assertion leaves this helper but not the test that called it.
        ResolutionManager& resolutions = ResolutionManager::Instance();
        for (Resolution* resolution : resolutions.GetResolutions())
            if (resolution->GetDays() == days) resolutions.SetResolution(resolution);
        ASSERT_EQ(CurrentResolutionDays(), days);
    }

    void SetUp() override
    {
        // A null source gives a memory context compatible with the screen, so most tests here need
        // no window.
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        Put(dc, Before);
    }

    // The context's values while the set-up is applied.
    Mapping Applied(std::unique_ptr<DCSetup> setup)
    {
        // The values are copied out before mapped is destroyed at the end of the function. When
        // the caller gets them, the context is back in its former mapping.
        MappedWindowDC mapped(std::move(setup), dc);
        return Read(mapped.GetDC());
    }

    ScrolledGrid grid;
    CDC dc;

private:
    static inline std::unique_ptr<ScopedUserFolders> folders_;
    static inline Resolution* previous_ = nullptr;
};

struct Case {
    const char* setup;
    int days;
    Mapping expected;
};

TEST_F(DCSetupTest, EachSetUpPutsTheContextIntoItsMappingAtEveryResolution)
{
    // Makers and not finished set-ups, because Applied takes ownership and uses up the one it is
    // given.
    const std::map<std::string, std::function<std::unique_ptr<DCSetup>()>> make{
        {"Grid", [&] { return std::make_unique<GridDCSetup>(&grid, T0); }},
        {"LocalGrid", [&] { return std::make_unique<LocalGridDCSetup>(&grid, T0); }},
        {"PrinterGrid", [&] { return std::make_unique<PrinterGridDCSetup>(&grid, T0); }},
        {"Item", [&] { return std::make_unique<ItemDCSetup>(&grid, T0, 2); }},
        {"PrinterItem", [] { return std::make_unique<PrinterItemDCSetup>(); }},
    };
    const std::vector<Case> cases{
        {"Grid", 1, {MM_ANISOTROPIC, {1440, 100}, {30, 20}, {3 * 1440 + T0, 500}, {40, 25}}},
        {"Grid", 7, {MM_ANISOTROPIC, {10080, 100}, {30, 20}, {3 * 10080 + T0, 500}, {40, 25}}},
        {"Grid", 28, {MM_ANISOTROPIC, {40320, 100}, {30, 20}, {3 * 40320 + T0, 500}, {40, 25}}},
        {"Grid", 91, {MM_ANISOTROPIC, {131040, 100}, {30, 20}, {3 * 131040 + T0, 500}, {40, 25}}},
        {"LocalGrid", 1, {MM_ANISOTROPIC, {1440, 100}, {30, 20}, {3 * 1440 + T0, 500}, {0, 0}}},
        {"LocalGrid", 7, {MM_ANISOTROPIC, {10080, 100}, {30, 20}, {3 * 10080 + T0, 500}, {0, 0}}},
        {"LocalGrid", 28, {MM_ANISOTROPIC, {40320, 100}, {30, 20}, {3 * 40320 + T0, 500}, {0, 0}}},
        {"LocalGrid", 91, {MM_ANISOTROPIC, {131040, 100}, {30, 20}, {3 * 131040 + T0, 500}, {0, 0}}},
        // The printed strip ignores the scroll position.
        {"PrinterGrid", 1, {MM_ANISOTROPIC, {1440, 100}, {30, 20}, {T0, 0}, {40, 25}}},
        {"PrinterGrid", 7, {MM_ANISOTROPIC, {10080, 100}, {30, 20}, {T0, 0}, {40, 25}}},
        {"PrinterGrid", 28, {MM_ANISOTROPIC, {40320, 100}, {30, 20}, {T0, 0}, {40, 25}}},
        {"PrinterGrid", 91, {MM_ANISOTROPIC, {131040, 100}, {30, 20}, {T0, 0}, {40, 25}}},
        // Three lines of 20 pixels less 3; one pixel below the context's viewport origin (7, 11).
        {"Item", 1, {MM_ANISOTROPIC, {1440, 100}, {30, 57}, {3 * 1440 + T0, 0}, {7, 12}}},
        {"Item", 7, {MM_ANISOTROPIC, {10080, 100}, {30, 57}, {3 * 10080 + T0, 0}, {7, 12}}},
        {"Item", 28, {MM_ANISOTROPIC, {40320, 100}, {30, 57}, {3 * 40320 + T0, 0}, {7, 12}}},
        {"Item", 91, {MM_ANISOTROPIC, {131040, 100}, {30, 57}, {3 * 131040 + T0, 0}, {7, 12}}},
        // One unit a pixel at the print job's origins, at any resolution.
        {"PrinterItem", 1, {MM_TEXT, {1, 1}, {1, 1}, {3, 4}, {7, 11}}},
        {"PrinterItem", 91, {MM_TEXT, {1, 1}, {1, 1}, {3, 4}, {7, 11}}},
    };
    // The context isn't reset between cases: each one relies on the previous scope having restored
    // it. The item rows show this, as their (7, 12) is worked out from the restored origin (7,
    // 11).
    for (const Case& c : cases) {
        UseResolution(c.days);
        const Mapping applied = Applied(make.at(c.setup)());
        EXPECT_TRUE(Same(applied, c.expected))
            << c.setup << " at " << c.days << " days: " << Show(applied) << ", expected " << Show(c.expected);
    }
}

TEST_F(DCSetupTest, ValuesAreReadWhenAppliedNotWhenTheSetUpIsMade)
{
    UseResolution(1);
    auto setup = std::make_unique<GridDCSetup>(&grid, T0);
    // The set-up already exists when the scroll position, column width and resolution change. Had
    // it copied them when made, the result would show 1440 minutes, 30 pixels and column 3 in
    // place of 91 * 1440 = 131040, 45 and column 0.
    grid.firstColumn = 0;
    grid.firstRow = 0;
    grid.columnWidth = 45;
    UseResolution(91);
    const Mapping applied = Applied(std::move(setup));
    EXPECT_TRUE(Same(applied, Mapping{MM_ANISOTROPIC, {131040, 100}, {45, 20}, {T0, 0}, {40, 25}}))
        << Show(applied);
}

TEST_F(DCSetupTest, RowPointsRoundTripBetweenDeviceAndPlanTime)
{
    UseResolution(7);
    // Row-relative points are converted with the context's viewport origin at (0, 0).
    Put(dc, Mapping{MM_TEXT, {1, 1}, {1, 1}, {0, 0}, {0, 0}});
    MappedWindowDC mapped(std::make_unique<ItemDCSetup>(&grid, T0, 2), dc);
    const LONG start = 3 * 10080 + T0;
    // Top of the row one pixel down, its bottom two pixels up; a column of pixels is a column of time.
    const struct {
        // At 7 days a 30-pixel column is 10080 minutes, so pixel 15 lies 5040 minutes after start.
        // The row is 3 * 20 - 3 = 57 pixels high and begins at pixel 1, so y 58 is its bottom, 100
        // units.
        POINT device;
        POINT logical;
    } points[]{
        {{0, 1}, {start, 0}},
        {{30, 58}, {start + 10080, 100}},
        {{60, 58}, {start + 2 * 10080, 100}},
        {{15, 1}, {start + 5040, 0}},
    };
    for (const auto& p : points) {
        POINT point = p.device;
        mapped->DPtoLP(&point);
        EXPECT_EQ(point.x, p.logical.x) << "device x " << p.device.x;
        EXPECT_EQ(point.y, p.logical.y) << "device y " << p.device.y;
        // Converts the result back in the same variable, so an error in either direction shows.
        // The points are chosen to divide evenly and leave no rounding.
        mapped->LPtoDP(&point);
        EXPECT_EQ(point.x, p.device.x);
        EXPECT_EQ(point.y, p.device.y);
    }
}

TEST_F(DCSetupTest, CellAreaPointsMapToGridLinesOfTheWholeRowTree)
{
    UseResolution(1);
    Put(dc, Mapping{MM_TEXT, {1, 1}, {1, 1}, {0, 0}, {0, 0}});
    MappedWindowDC mapped(std::make_unique<GridDCSetup>(&grid, T0), dc);
    POINT corner{40, 25};
    mapped->DPtoLP(&corner);
    EXPECT_EQ(corner.x, 3 * 1440 + T0);
    EXPECT_EQ(corner.y, 500);
    // Row line 7 starts two lines below the first visible line 5.
    POINT line{0, 700};
    mapped->LPtoDP(&line);
    // 700 - 500 is 200 units, or 40 pixels at 20 pixels per 100 units; with the cell area's top at
    // 25 that gives 65.
    EXPECT_EQ(line.y, 25 + 2 * 20);
}

TEST_F(DCSetupTest, LeavingTheScopeGivesTheContextItsFiveValuesBack)
{
    UseResolution(28);
    // One state has extents of its own, the other is MM_TEXT with negative origins, so the way
    // back is tried into both kinds of mode.
    const Mapping states[]{Before, Mapping{MM_TEXT, {1, 1}, {1, 1}, {-9, 13}, {21, -4}}};
    const std::vector<std::function<std::unique_ptr<DCSetup>()>> setups{
        [&] { return std::make_unique<GridDCSetup>(&grid, T0); },
        [&] { return std::make_unique<LocalGridDCSetup>(&grid, T0); },
        [&] { return std::make_unique<PrinterGridDCSetup>(&grid, T0); },
        [&] { return std::make_unique<ItemDCSetup>(&grid, T0, 2); },
        // Switching to MM_TEXT resets the extents: they must have been saved before.
        [] { return std::make_unique<PrinterItemDCSetup>(); },
    };
    for (const Mapping& state : states) {
        for (std::size_t i = 0; i < setups.size(); ++i) {
            // Set again for each set-up, so that one which fails to restore the context doesn't
            // spoil the result of the next.
            Put(dc, state);
            Applied(setups[i]());
            const Mapping after = Read(dc);
            EXPECT_TRUE(Same(after, state))
                << "set-up " << i << ": " << Show(after) << ", expected " << Show(state);
        }
    }
}

TEST_F(DCSetupTest, AWindowsOwnContextIsTakenMappedAndGivenBack)
{
    UseResolution(1);
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "mapped", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr));
    {
        // Built from a window and not a context, so mapped obtains the context itself. The inner
        // block makes it give the context back before the window is destroyed.
        MappedWindowDC mapped(std::make_unique<LocalGridDCSetup>(&grid, T0), &window);
        ASSERT_NE(mapped->GetSafeHdc(), nullptr);
        EXPECT_EQ(mapped->GetMapMode(), MM_ANISOTROPIC);
        POINT point{30, 20};
        mapped->DPtoLP(&point);
        EXPECT_EQ(point.x, 4 * 1440 + T0);
        EXPECT_EQ(point.y, 600);
    }
    window.DestroyWindow();
}

TEST_F(DCSetupTest, ARowTheGridDoesNotKnowStillGivesAnUprightMapping)
{
    UseResolution(1);
    const Mapping applied = Applied(std::make_unique<ItemDCSetup>(&grid, T0, 99));
    // The grid answers -1 lines for row 99, and -1 * 20 - 3 = -23 would turn the row upside down,
    // so the height must stop at 1.
    EXPECT_EQ(applied.viewportExtent.cy, 1);
    // A single line of 20 pixels.
    EXPECT_EQ(Applied(std::make_unique<ItemDCSetup>(&grid, T0, 1)).viewportExtent.cy, 17);
}

TEST_F(DCSetupTest, PrintingSwitchesTheItemAndGridSetUpsButNotTheLocalGrid)
{
    // The last argument chooses printing. Comparing typeid checks the exact class, so a class
    // derived from the expected one would not pass.
    const DCSetupFactory screen(&grid, T0, false);
    const DCSetupFactory printer(&grid, T0, true);
    EXPECT_EQ(typeid(*screen.CreateItemDCSetup(2)), typeid(ItemDCSetup));
    EXPECT_EQ(typeid(*screen.CreateGridDCSetup()), typeid(GridDCSetup));
    EXPECT_EQ(typeid(*screen.CreateLocalGridDCSetup()), typeid(LocalGridDCSetup));
    EXPECT_EQ(typeid(*printer.CreateItemDCSetup(2)), typeid(PrinterItemDCSetup));
    EXPECT_EQ(typeid(*printer.CreateGridDCSetup()), typeid(PrinterGridDCSetup));
    EXPECT_EQ(typeid(*printer.CreateLocalGridDCSetup()), typeid(LocalGridDCSetup));
}

TEST_F(DCSetupTest, TheFactoryHandsItsOriginAndRowToTheSetUps)
{
    UseResolution(1);
    // With an origin of 0 the expected start is just the scroll offset, 3 * 1440 = 4320, and 0 for
    // the printer, which ignores scrolling. The height of 57 shows that row 2 was passed on, as
    // row 1 would give 17.
    const DCSetupFactory screen(&grid, 0, false);
    EXPECT_EQ(Applied(screen.CreateItemDCSetup(2)).viewportExtent.cy, 57);
    EXPECT_EQ(Applied(screen.CreateGridDCSetup()).windowOrigin.x, 3 * 1440);
    EXPECT_EQ(Applied(DCSetupFactory(&grid, 0, true).CreateGridDCSetup()).windowOrigin.x, 0);
}
} // namespace
