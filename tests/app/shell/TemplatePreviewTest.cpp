#include "PlanPanesFixture.h"

#include "core/catalogues/TaskType.h"
#include "core/events/EventBus.h"
#include "core/plan/ProjectTemplateID.h"
#include "platform/mfc/CPrintPreview.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/Window.h"
#include "printing/NewProjectPlanPrintJob.h"
#include "printing/RequestPreviewEvent.h"
#include "views/CommandIds.h"
#include "views/planview/RefreshEvent.h"
#include "views/templates/ProjectTemplateFrameWindow.h"
#include "views/templates/ProjectTemplateWindow.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// The stored project template "Tower" of two weeks with one Carpenters task, previewed in the
// activity pane as its window's Preview... asks; the main window shows no plan.
class TemplatePreviewTest : public PlanPanesTest
{
protected:
    void SetUp() override
    {
        PlanPanesTest::SetUp();
        header.title.AssignChars("Tower");
        header.weeks = 2;
        StoreOneTaskTemplate(header);
    }

    // The template's window open and its printout shown in the preview.
    ProjectTemplateFrameWindow* OpenAndPreview()
    {
        ProjectTemplateFrameWindow* window = OpenProjectTemplateWindow(header);
        if (!window) return nullptr;
        RunPendingMessages();
        PlanPrintSettings settings;
        settings.title = "Tower";
        settings.header = "Weeks 2";
        PublishEvent(new RequestPreviewEvent(new NewProjectPlanPrintJob(window->GetView(), settings)));
        RunPendingMessages();
        return window;
    }

    ProjectTemplateID header;
};

// The preview keeps the template view's column headers: it ends, as its Close button ends it, when
// the window closes and when the view is rebuilt, and the activity pane takes the next printout.
TEST_F(TemplatePreviewTest, ThePreviewEndsBeforeTheTemplateViewItShowsGoesOrIsRebuilt)
{
    const struct {
        const char* name;
        std::function<void(ProjectTemplateFrameWindow&)> end;
        bool windowStays;
    } cases[] = {
        {"the window closed",
         [](ProjectTemplateFrameWindow& w) { w.SendMessage(WM_COMMAND, ID_TEMPLATE_CLOSE, 0); }, false},
        {"the view rebuilt",
         [](ProjectTemplateFrameWindow& w) { PublishEvent(new RefreshEvent(w.GetView())); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectTemplateFrameWindow* window = OpenAndPreview();
        ASSERT_NE(window, nullptr);
        const HWND frameWindow = window->m_hWnd;
        CPrintPreview* preview = Activities()->GetPrintPreview();
        ASSERT_NE(preview, nullptr);
        const HWND previewWindow = preview->m_hWnd;
        c.end(*window);
        RunPendingMessages();
        ASSERT_EQ(Activities()->GetPrintPreview(), nullptr) << "the preview still shows the view's headers";
        EXPECT_FALSE(IsWindow(previewWindow));
        EXPECT_EQ(Activities()->GetPrintJob(), nullptr);
        EXPECT_EQ(IsWindow(frameWindow) != FALSE, c.windowStays);
        // The main window paints again where the preview was.
        frame->InvalidateRect(nullptr, TRUE);
        frame->UpdateWindow();
        RunPendingMessages();
        if (c.windowStays) {
            // The rebuilt view previews again.
            PlanPrintSettings settings;
            PublishEvent(new RequestPreviewEvent(new NewProjectPlanPrintJob(window->GetView(), settings)));
            RunPendingMessages();
            ASSERT_NE(Activities()->GetPrintPreview(), nullptr);
            Activities()->GetPrintPreview()->SendMessage(WM_COMMAND, CPrintPreview::idClose, 0);
            RunPendingMessages();
            window->SendMessage(WM_COMMAND, ID_TEMPLATE_CLOSE, 0);
            RunPendingMessages();
        }
        EXPECT_FALSE(IsWindow(frameWindow));
    }
}
} // namespace
