#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/decision-points/DecisionPointServer.h"
#include "graphics/pictures/TextProvider.h"
#include "graphics/projects/ProjectGraphicBase.h"

// The bar of a project activity, in the project's colour over the activity's days, its caption
// the first child.
template <class TimeT>
class ProjectGraphic : public ObjectGraphic<ProjectActivity<TimeT>, ProjectGraphicBase>,
                       public TextProvider,
                       public DecisionPointServer<TimeT>
{
public:
    explicit ProjectGraphic(ProjectActivity<TimeT>* activity);

    // The activity's days, the band 40 to 75 of the row.
    RECT GetRect() override;
    // The bar with the decision point markers that stand before it.
    RECT GetReach() override;
    ColourValue GetColour() override;
    void DrawSelf(CDC& dc) override;
    int CanDrag() override;
    std::string GetText() override;
    // A press on either edge drags it to another day.
    Scenario* StartResize(UINT flags, POINT point, IPlanView* view, ScenarioActivated* press) override;
    // A plan bar drags its project or itself, a template bar its template project.
    Scenario* StartDrag(UINT flags, POINT point, IPlanView* view, ScenarioActivated* press) override;

    ProjectActivity<TimeT>* GetActivity() const { return this->GetObject(); }
    // Whether the bar shows its decision points; the bar's own, neither saved nor undone.
    int ShowsDecisionPoints() const override { return showDecisionPoints_; }
    void ToggleDecisionPoints() override { showDecisionPoints_ = !showDecisionPoints_; }
    ProjectActivity<TimeT>* GetProjectActivity() const override { return this->GetObject(); }

private:
    int showDecisionPoints_ = 0;
};

extern template class ProjectGraphic<Time>;
extern template class ProjectGraphic<TimeSpan>;
