#pragma once

#include "core/projects/FlagSpaceProvider.h"
#include "graphics/Visitor.h"
#include "graphics/projects/ProjectGraphic.h"
#include "graphics/projects/ProjectGraphicNotifierClient.h"

#include <ostream>

class PopupMenuClient;
class PopupMenuCommand;

// The bar of a project activity of the plan. It owns the activity's flag row and keeps its flags
// and progress in step with the model: when it is made, and at the drawing after the notifier
// has marked it.
class PlanProjectGraphic : public ProjectGraphic<Time>,
                           public FlagSpaceProvider,
                           public ProjectGraphicNotifierClient
{
public:
    explicit PlanProjectGraphic(ProjectActivity<Time>* activity);

    int Accept(Visitor* visitor) override { return visitor->VisitPlanProjectGraphic(this); }
    // Refreshes the flags when marked, then draws the bar.
    void DrawSelf(CDC& dc) override;
    Scenario* StartMove(UINT flags, POINT point, IPlanView* view, ScenarioActivated* press) override;

    // The bar's device rectangle as last drawn.
    RECT& GetFlagArea(RECT& area) override;

    Task* GetRowTask() override;
    bool BelongsToProject(Project<Time>* project) override;
    bool ShowsActivity(ProjectActivity<Time>* activity) override;
    void MarkForRefresh() override { refresh_ = 1; }
    int IsMarkedForRefresh() const { return refresh_; }

    // Adds the flags whose condition has begun and removes those whose condition has ended.
    void UpdateFlags();
    // A blank and the initials of each employee assigned to the activity, separated by ",".
    void WriteAssigneeInitials(std::ostream& stream);
    // The initials inside the bar, in white on dark project colours and black on light ones.
    void DrawAssigneeLabel(CDC& dc);

    // The context menu, built afresh from the activity's state at each click.
    void AddMenuEntries(PopupMenuClient& client);
    // "Show assignments", for the double click.
    PopupMenuCommand* CreateDefaultMenuCommand();

private:
    int refresh_ = 0;
};

// The lightness of the colour on a scale of 0 to 255: the mean of its smallest and largest part.
int ColourLightness(COLORREF colour);

PlanProjectGraphic* NewPlanProjectGraphic(ProjectActivity<Time>* activity);
