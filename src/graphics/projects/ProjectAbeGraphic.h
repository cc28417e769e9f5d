#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/projects/ProjectGraphicBase.h"
#include "platform/mfc/CBitmap.h"

template <class TimeT> class ProjectActivityAbe;

// The hatched bar of an activity shown inside another project. It stands on the Abe's own day
// range, not on that of the activity it shows.
template <class TimeT>
class ProjectAbeGraphic : public ObjectGraphic<ProjectActivityAbe<TimeT>, ProjectGraphicBase>
{
public:
    // Loads the hatch pattern (bitmap 334).
    explicit ProjectAbeGraphic(ProjectActivityAbe<TimeT>* abe);

    // x from the first to the last minute of the Abe's days, the band 10 to 35 of the row.
    RECT GetRect() override;
    // Fills the bar with the pattern, one pixel in from either end; remembers the device rectangle.
    void DrawSelf(CDC& dc) override;
    // As the Abe, which asks the activity it shows.
    int CanDrag() override;
    // A press on either edge drags it to another day.
    Scenario* StartResize(UINT flags, POINT point, IPlanView* view, ScenarioActivated* press) override;

    ProjectActivityAbe<TimeT>* GetAbe() const { return this->GetObject(); }
    // The activity is the Abe or the one it stands in for.
    bool ShowsActivity(const ProjectActivity<TimeT>* activity) const;
    const CBitmap& GetPattern() const { return pattern_; }
    // Moves the Abe by whole days, the activities linked to it following.
    Scenario* StartMove(UINT flags, POINT point, IPlanView* view, ScenarioActivated* press) override;
    // A plan Abe drags itself, or with TAB its project; a template Abe its template project.
    Scenario* StartDrag(UINT flags, POINT point, IPlanView* view, ScenarioActivated* press) override;

private:
    CBitmap pattern_;
};

extern template class ProjectAbeGraphic<Time>;
extern template class ProjectAbeGraphic<TimeSpan>;
