/*
 * Drives the main frame's tool bars and menus by publishing events, sending window messages and
 * calling the idle handler by hand, then reads back button styles, menu items and painted pixels.
 * The first two cases switch the actual plan's flag between 1 and 0 and expect extension commands
 * to be disabled at 1 and enabled at 0. The last case works on data instead: it compares the
 * button list of each tool bar template with the picture strip and the prompts that belong to it.
 */
#include "MainFrameFixture.h"
#include "MenuItems.h"

#include "app/LocalToolBar.h"
#include "app/ToolBarEvents.h"
#include "app/shell/AppResources.h"
#include "core/events/EventBus.h"
#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "platform/mfc/CMenu.h"
#include "platform/mfc/FrameworkIds.h"
#include "platform/mfc/ToolBarTemplate.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/menus/Menu.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/StringTable.h"
#include "views/CommandIds.h"
#include "views/templates/TemplateWindowResources.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr UINT extensionId = 3100;

// Keeps the ids in order of arrival, so that comparing the whole list also catches an event that
// came twice.
class ExtensionLog : public EventSubscriber
{
public:
    ExtensionLog()
    {
        AddEntry(new TypedOnEventEntry<ExtensionLog, ExtensionCommandEvent>(this, &ExtensionLog::On));
    }
    void On(ExtensionCommandEvent* event) { ids.push_back(event->GetId()); }
    std::vector<int> ids;
};

// The tool tip of a command: its prompt after the line break.
std::string TipOf(UINT id)
{
    const std::string prompt = LoadStringText(id);
    const size_t newline = prompt.find('\n');
    // A prompt "Save the plan\nSave" gives "Save"; one without a line break gives an empty tip,
    // which the last test counts as missing.
    return newline == std::string::npos ? std::string() : prompt.substr(newline + 1);
}

// Both kinds of bar carry the same single button and differ only in WS_VISIBLE, so a difference in
// button state comes from visibility. The caller owns the bar.
std::unique_ptr<LocalToolBar> MakeLocalBar(CWnd* parent, bool visible)
{
    auto bar = std::make_unique<LocalToolBar>();
    EXPECT_TRUE(bar->Create(parent, WS_CHILD | (visible ? WS_VISIBLE : 0) | CBRS_TOP, 0xE900));
    const UINT ids[] = {extensionId};
    bar->SetButtons(ids, 1);
    return bar;
}
} // namespace

class ToolBarTest : public MainFrameTest
{
};

TEST_F(ToolBarTest, LocalToolBarsFollowTheCommandStateWhileRegisteredAndShown)
{
    auto shown = MakeLocalBar(frame, true);
    auto hidden = MakeLocalBar(frame, false);
    // Creating the bars is enough to register them, and the hidden one counts too.
    EXPECT_EQ(frame->m_wndToolBar.GetClients().size(), 2u);

    OpenTestPlan();
    GetActualPlan()->SetFlag(1);
    app.OnIdle(0);
    EXPECT_NE(shown->GetButtonStyle(0) & TBBS_DISABLED, 0u);
    // The hidden bar's button keeps its enabled style, which shows that the idle pass leaves bars
    // out of sight alone.
    EXPECT_EQ(hidden->GetButtonStyle(0) & TBBS_DISABLED, 0u);

    GetActualPlan()->SetFlag(0);
    app.OnIdle(0);
    EXPECT_EQ(shown->GetButtonStyle(0) & TBBS_DISABLED, 0u);

    // A destroyed bar has to leave the list, or a later pass over the clients would follow a
    // dangling pointer. The address check shows that the right one went.
    hidden.reset();
    ASSERT_EQ(frame->m_wndToolBar.GetClients().size(), 1u);
    EXPECT_EQ(frame->m_wndToolBar.GetClients()[0], shown.get());
    shown.reset();
    EXPECT_TRUE(frame->m_wndToolBar.GetClients().empty());
}

TEST_F(ToolBarTest, ExtensionItemsLandAboveExitOrAtTheEndAndNeedASavedPlan)
{
    CMenu bar;
    bar.CreateMenu();
    CMenu plan, functions;
    plan.CreatePopupMenu();
    plan.AppendMenu(MF_STRING, 57603, "&Save");
    plan.AppendMenu(MF_SEPARATOR);
    plan.AppendMenu(MF_STRING, ID_APP_EXIT, "&Exit");
    functions.CreatePopupMenu();
    functions.AppendMenu(MF_STRING, 2030, "&Generate");
    // Detach gives up the handle, so that the local CMenu does not destroy a popup that now
    // belongs to the bar.
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(plan.Detach()), "&Plan");
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(functions.Detach()), "&Edit");
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), "&Functions");
    frame->SetMenu(&bar);
    bar.Detach();

    // Positions count from 0: popup 0 holds Exit, popup 2 is empty, and 5 lies past the last of
    // the three.
    const struct {
        int popup;
        const char* text;
        int id;
    } events[] = {{0, "First", 3100},  {0, "Second", 3101}, {2, "Third", 3102},
                  {2, "Fourth", 3103}, {5, "None", 3104},   {-1, "Negative", 3105}};
    for (const auto& e : events)
        PublishEvent(new AddMenuItemEvent(e.popup, e.text, e.id));

    CMenu* menu = frame->GetMenu();
    EXPECT_EQ(MenuItems(menu->GetSubMenu(0)),
              (std::vector<std::string>{"&Save", "-", "First", "-", "Second", "-", "&Exit"}));
    // Without an Exit item each text goes to the end behind its own separator, even in an empty
    // popup, so the list starts with one.
    EXPECT_EQ(MenuItems(menu->GetSubMenu(2)), (std::vector<std::string>{"-", "Third", "-", "Fourth"}));
    // A position the bar lacks, or a negative one, adds nothing anywhere.
    EXPECT_EQ(menu->GetMenuItemCount(), 3);
    for (UINT id : {3104u, 3105u}) {
        // GetMenuState answers -1 when no item has the id.
        EXPECT_EQ(menu->GetMenuState(id, MF_BYCOMMAND), static_cast<UINT>(-1)) << id;
        for (int popup = 0; popup < 3; ++popup)
            EXPECT_EQ(menu->GetSubMenu(popup)->GetMenuState(id, MF_BYCOMMAND), static_cast<UINT>(-1)) << id;
    }

    ExtensionLog log;
    // SendMessage returns after the frame has handled the command, so the log can be read at once.
    frame->SendMessage(WM_COMMAND, 3102, 0);
    EXPECT_EQ(log.ids, std::vector<int>{3102});

    OpenTestPlan();
    GetActualPlan()->SetFlag(1);
    // Stands in for the opening of the popup, with its handle and its position 2. The grey state
    // is refreshed on this message, so it is sent again after the flag changes.
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu->GetSubMenu(2)->m_hMenu), 2);
    EXPECT_NE(menu->GetSubMenu(2)->GetMenuState(3102, MF_BYCOMMAND) & MF_GRAYED, 0u);
    GetActualPlan()->SetFlag(0);
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu->GetSubMenu(2)->m_hMenu), 2);
    EXPECT_EQ(menu->GetSubMenu(2)->GetMenuState(3102, MF_BYCOMMAND) & MF_GRAYED, 0u);
}

TEST_F(ToolBarTest, FlatButtonsShowPushedDisabledAndPlainStates)
{
    ToolBarServer& bar = frame->m_wndToolBar;
    // Save (2) checked, Open (0) disabled, Open template (1) plain; the mouse is elsewhere.
    bar.SetButtonStyle(2, bar.GetButtonStyle(2) | TBBS_CHECKED);
    bar.SetButtonStyle(0, bar.GetButtonStyle(0) | TBBS_DISABLED);
    // Invalidate only marks the bar; UpdateWindow paints it now, before the pixels are read.
    bar.Invalidate();
    bar.UpdateWindow();
    HDC dc = bar.GetDC();
    RECT pushed, disabled, plain;
    bar.GetItemRect(2, &pushed);
    bar.GetItemRect(0, &disabled);
    bar.GetItemRect(1, &plain);
    // Three pixels in lies the fill of the pushed button, while its corner pixel belongs to the
    // border.
    EXPECT_EQ(GetPixel(dc, pushed.left + 3, pushed.top + 3), bar.LightColour());
    EXPECT_EQ(GetPixel(dc, pushed.left, pushed.top), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(GetPixel(dc, disabled.left, disabled.top), bar.FaceColour());
    // The right and bottom of a RECT lie outside it, hence the minus one.
    EXPECT_EQ(GetPixel(dc, plain.right - 1, plain.bottom - 1), bar.FaceColour());
    bar.ReleaseDC(dc);
}

// Every button of the main and the template windows' tool bars shows a picture of its own, at most
// 16 by 16 in the middle of its image, drawn rather than a plain square (a frame around one fill), and
// names its command in a tool tip.
TEST_F(ToolBarTest, EveryButtonHasADrawnPictureAndATip)
{
    RegisterTemplateWindowResources();
    for (int id : {static_cast<int>(IDR_MAINFRAME), static_cast<int>(IDR_PROJECT_TEMPLATE_TOOLBAR),
                   static_cast<int>(IDR_DUTY_TEMPLATE_TOOLBAR)}) {
        SCOPED_TRACE(id);
        const ToolBarTemplate* bar = FindToolBarTemplate(id);
        ASSERT_NE(bar, nullptr);
        const QImage strip =
            QImage(QString(":/oribast/bitmap/%1.png").arg(id)).convertToFormat(QImage::Format_ARGB32);
        // Separators have no cell in the strip: for Save, separator, Open, the picture of Open is
        // cell 1.
        std::vector<UINT> buttons;
        for (UINT item : bar->items)
            if (item != ID_SEPARATOR) buttons.push_back(item);
        ASSERT_EQ(strip.width(), bar->imageWidth * static_cast<int>(buttons.size()));
        ASSERT_EQ(strip.height(), bar->imageHeight);
        for (size_t i = 0; i < buttons.size(); ++i) {
            SCOPED_TRACE(buttons[i]);
            const QImage cell =
                strip.copy(static_cast<int>(i) * bar->imageWidth, 0, bar->imageWidth, bar->imageHeight);
            QRect drawn;
            std::set<QRgb> colours;
            for (int y = 0; y < cell.height(); ++y)
                for (int x = 0; x < cell.width(); ++x)
                    if (qAlpha(cell.pixel(x, y)) != 0) {
                        // Uniting with a null QRect gives the other rectangle, so the first
                        // visible pixel starts the bounding box.
                        drawn |= QRect(x, y, 1, 1);
                        colours.insert(cell.pixel(x, y));
                    }
            ASSERT_FALSE(drawn.isEmpty());
            EXPECT_LE(drawn.width(), 16);
            EXPECT_LE(drawn.height(), 16);
            // Doubled to stay in whole numbers: columns 4 to 19 of a 24 wide cell have centre 11,
            // and 23 - 24 = -1 passes.
            EXPECT_LE(std::abs(drawn.center().x() * 2 + 1 - cell.width()), 2);
            int opaque = 0;
            for (int y = drawn.top(); y <= drawn.bottom(); ++y)
                for (int x = drawn.left(); x <= drawn.right(); ++x)
                    opaque += qAlpha(cell.pixel(x, y)) != 0;
            // A 16 by 16 box with all 256 pixels opaque in two colours is plain; a third colour or
            // one transparent pixel makes it drawn.
            const bool plainSquare = opaque == drawn.width() * drawn.height() && colours.size() <= 2;
            EXPECT_FALSE(plainSquare);
            EXPECT_GE(colours.size(), 2u);
            // The resolution box covers its button.
            if (buttons[i] != ID_RESOLUTION_COMBO) {
                EXPECT_FALSE(TipOf(buttons[i]).empty());
            }
        }
    }
}
