#pragma once

#include "allocation/ui/ResourceSituationChart.h"
#include "controls/CPlanGridView.h"
#include "core/events/EventSubscriber.h"
#include "core/framework/CommandSubscriber.h"
#include "platform/mfc/MessageMap.h"

#include <memory>

class CCmdUI;
class ClosePlanEvent;
class ColorChangedEvent;
class ModifiedEvent;
class OpenPlanEvent;
class ResolutionChangedEvent;
class ResourceSituationChangedEvent;

// The bottom pane of the main window: one row whose cells compare, column by column, the staff the
// activities ask for with the staff the duties offer, and whose header sums them up. Its columns
// are linked with the activity and duty panes'. It rebuilds after every command that changed the
// plan, once, however many changes the command announced.
class ResourceSituationView : public CPlanGridView, public EventSubscriber, public CommandSubscriber
{
    DECLARE_DYNCREATE(ResourceSituationView)
public:
    ResourceSituationView();
    ~ResourceSituationView() override;

    // Empties the grid and drops the chart.
    void DeleteChart();
    // The columns and the one row over the open plan's figures; nothing while no plan is open.
    void BuildChart();
    // New figures and a new chart.
    void Rebuild();
    void OnCommandDone();
    // One column per resolution step from the first column's day to the plan's end.
    void AddColumns();

    ResourceSituationChart* GetChart() const { return chart_.get(); }

    // CommandSubscriber
    void BeforeDo() override { modified_ = 0; }
    void BeforeUndo() override { modified_ = 0; }
    void BeforeRedo() override { modified_ = 0; }
    void AfterDo() override { OnCommandDone(); }
    void AfterUndo() override { OnCommandDone(); }
    void AfterRedo() override { OnCommandDone(); }

protected:
    void InitGrid() override;
    void DrawRowHeader(const DRAWITEMSTRUCT& item) override;
    void DrawRow(const DRAWITEMSTRUCT& item) override;
    // The row is neither dragged nor stamped on.
    LRESULT OnQuery(WPARAM, LPARAM) override { return 0; }

    LRESULT OnDestroyMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnSizeMessage(WPARAM wParam, LPARAM lParam);
    void OnFilePrintCommand();
    void OnFilePrintPreviewCommand();
    void OnUpdateFilePrint(CCmdUI* state);
    DECLARE_MESSAGE_MAP()

private:
    void OnOpenPlan(OpenPlanEvent* event);
    void OnClosePlan(ClosePlanEvent* event);
    void OnResolutionChanged(ResolutionChangedEvent* event);
    void OnModified(ModifiedEvent* event);
    void OnColorChanged(ColorChangedEvent* event);
    void OnResourceSituationChanged(ResourceSituationChangedEvent* event);

    std::unique_ptr<ResourceSituationChart> chart_;
    int modified_ = 0;
};
