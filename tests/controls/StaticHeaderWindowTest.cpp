/*
 * Attaches a header object to a real STATIC window and checks that the picture of that window's
 * widget shows the header's coloured band.
 */
#include "controls/StaticHeader.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{
TEST(StaticHeaderWindowTest, TheWindowShowsTheBandItPaints)
{
    StaticHeader header(RGB(255, 255, 255), RGB(0, 0, 128), DT_CENTER);
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_VISIBLE, 0, 0, 300, 100, nullptr, nullptr));
    ASSERT_TRUE(header.SubclassWindow(CreateWindowEx(0, "STATIC", "Title", WS_CHILD | WS_VISIBLE, 0, 0, 300,
                                                     50, parent, nullptr, nullptr, nullptr)));
    // Grabbing renders the widget straight into an image, so the test need not wait for a paint
    // message.
    const QImage shown = WindowTable::Instance().Find(header.m_hWnd)->widget->grab().toImage();
    // The size is settled before pixels are read: in 300 by 50 the last pixel is (299, 49), and
    // (298, 48) lies one step inside it.
    ASSERT_EQ(shown.size(), QSize(300, 50));
    // The corners lie outside the centred text: only the band is there.
    for (const QPoint corner : {QPoint(1, 1), QPoint(298, 48)})
        EXPECT_EQ(ToCOLORREF(shown.pixelColor(corner)), RGB(0, 0, 128));
    header.DestroyWindow();
    parent.DestroyWindow();
    RunPendingMessages();
}
} // namespace
