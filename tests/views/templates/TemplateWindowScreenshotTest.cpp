#include "../TemplateWindowFixture.h"

#include "app/settings/Options.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/WindowRecord.h"
#include "platform/win/windows/WindowTable.h"
#include "views/templates/ProjectTemplateFrameWindow.h"
#include "views/templates/ProjectTemplateWindow.h"

#include <QImage>
#include <QWidget>

#include <cstdlib>
#include <set>

namespace
{
using TemplateWindowScreenshotTest = TemplateWindowTest;
} // namespace

// A project template window with its menu, tool bar, task rows and the bars of two activities,
// fitted to its grid. Saved as a picture when asked for.
TEST_F(TemplateWindowScreenshotTest, AProjectTemplateWindowIsDrawn)
{
    Options& options = GetOptions();
    const int width = options.GetColHeaderWidth();
    options.SetColHeaderWidth(50);
    ProjectTemplateFrameWindow* frame = OpenBridge();
    options.SetColHeaderWidth(width);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Bars(frame->GetView()), 2);
    frame->UpdateWindow();
    frame->GetView()->UpdateWindow();
    RunPendingMessages();

    QWidget* widget = WindowTable::Instance().Find(frame->m_hWnd)->widget;
    const QImage picture = widget->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 4)
        for (int x = 0; x < picture.width(); x += 4)
            colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 4u) << "more than an empty window";
    if (const char* file = std::getenv("ORIBAST_TEMPLATE_SCREENSHOT")) {
        EXPECT_TRUE(picture.save(file));
    }
}
