/*
 * Checks what a selection in the activity plan view allows: no rubber band, no dragging, and a
 * menu that clears the selection or deletes its assignments. The menu is first shown and dismissed
 * to read its entries, then the entries are run by id through the view's registry. Deletions are
 * collected in RecordingView, and requests to clear stay in the view's postedEvents, where the
 * test can look at them without publishing anything.
 */
#include "views/behaviours/ActivityPlanViewSelectionBehaviour.h"
#include "../FramedView.h"
#include "../TestPlanView.h"
#include "commands/composite/ClearSelectionEvent.h"
#include "controls/PopupMenuClient.h"
#include "controls/PopupMenuCommand.h"
#include "views/behaviours/ActivityPlanViewPictureBehaviour.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Writes down the selections whose assignments it is asked to delete.
class RecordingView : public TestPlanView
{
public:
    // Stores a copy, since the selection arrives by reference and is compared after the call has
    // ended.
    void DeleteSelectionAssignments(const RECT& selection) override { deleted.push_back(selection); }
    std::vector<RECT> deleted;
};

class ActivityPlanViewSelectionBehaviourTest : public ::testing::Test
{
protected:
    // Once the popup runs, writes down its items ("*" before the bold one) and closes it unchosen.
    void RecordAndDismiss()
    {
        // Has to be called before the menu is shown: Show returns once the popup is closed, and
        // this zero timer fires while the popup is running, so it can read the entries and then
        // close it.
        QTimer::singleShot(0, [this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions())
                shown.push_back((action->font().bold() ? "*" : "") + action->text().toStdString());
            menu->close();
        });
    }

    // The view the posted events name, for every ClearSelectionEvent posted.
    std::vector<IPlanView*> ClearedViews() const
    {
        std::vector<IPlanView*> views;
        for (const auto& event : view.postedEvents)
            if (auto* clear = dynamic_cast<ClearSelectionEvent*>(event.get()))
                views.push_back(clear->GetView());
        return views;
    }

    FramedView<RecordingView> framed;
    // Bound to a member of framed, which therefore has to be declared first.
    RecordingView& view = framed.view;
    std::vector<std::string> shown;
};

TEST_F(ActivityPlanViewSelectionBehaviourTest, NoRubberBandNoDragAndAThreeEntryMenu)
{
    ActivityPlanViewPictureBehaviour picture;
    EXPECT_EQ(picture.CanSelectByRubberBand(), 0);
    std::unique_ptr<PlanViewSelectionBehaviour> selection(picture.CreateSelectionBehaviour());
    ASSERT_NE(dynamic_cast<ActivityPlanViewSelectionBehaviour*>(selection.get()), nullptr);
    EXPECT_EQ(selection->CanDrag(), 0);

    // Four different values, so that a mixed-up edge would show in the comparisons below.
    const RECT days{2, 1, 5, 3};
    PopupMenuClient menu(&view.GetPopupMenuRegistry());
    selection->FillMenu(menu, &view, days);
    RecordAndDismiss();
    menu.Show(POINT{20, 20});
    EXPECT_EQ(shown, (std::vector<std::string>{"*Remove selection", "Delete assignments", "Cancel"}));

    // The entries as their command messages run them.
    PopupMenuRegistry& registry = view.GetPopupMenuRegistry();
    // The ids follow the menu order: 3000 removes the selection, 3001 deletes assignments and 3002
    // cancels. Cancel runs first because its check needs both lists to be still empty. Running an
    // entry takes just an id, so the rectangle compared afterwards is the one given to FillMenu.
    registry.RunCommand(3002);
    EXPECT_TRUE(view.deleted.empty());
    EXPECT_TRUE(view.postedEvents.empty());
    registry.RunCommand(3001);
    ASSERT_EQ(view.deleted.size(), 1u);
    EXPECT_EQ(view.deleted[0].left, days.left);
    EXPECT_EQ(view.deleted[0].top, days.top);
    EXPECT_EQ(view.deleted[0].right, days.right);
    EXPECT_EQ(view.deleted[0].bottom, days.bottom);
    EXPECT_TRUE(view.postedEvents.empty());
    registry.RunCommand(3000);
    EXPECT_EQ(ClearedViews(), std::vector<IPlanView*>{&view}) << "posted, not published at once";
    EXPECT_EQ(view.deleted.size(), 1u);

    // The default command of a selection clears it in the same way.
    view.postedEvents.clear();
    // The posted events were emptied just before, so the single one found at the end comes from
    // this command. The test owns the returned command and runs it directly, without the registry.
    std::unique_ptr<PopupMenuCommand> clear(selection->DefaultCommand(&view));
    EXPECT_EQ(clear->GetId(), 3000u);
    EXPECT_STREQ(clear->GetText(), "Remove selection");
    clear->Execute();
    EXPECT_EQ(ClearedViews(), std::vector<IPlanView*>{&view});
}
} // namespace
