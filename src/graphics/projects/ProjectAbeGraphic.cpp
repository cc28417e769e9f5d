/*
 * Draws an Abe as a patterned bar and starts the scenarios that move, drag or resize it. Its
 * rectangle is worked out from the Abe's times at each call. Time and TimeSpan share the code and
 * part only where they need different scenarios.
 */
#include "graphics/projects/ProjectAbeGraphic.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "graphics/pictures/RowMinutes.h"
#include "interaction/bars/MoveProjectActivityScenario.h"
#include "interaction/bars/ResizeProjectActivityTimeScenario.h"
#include "interaction/bars/SelectDragScenario.h"
#include "platform/mfc/CBrush.h"
#include "platform/mfc/CDC.h"

#include <QtGlobal>

// The pattern is compiled into this library; a static library's resources are registered by hand.
static void LoadGraphicsResources()
{
    // The local static runs the lambda once, however many bars are made. The function stands
    // outside any namespace because Q_INIT_RESOURCE does not work inside one.
    static const bool loaded = [] {
        Q_INIT_RESOURCE(GraphicsResources);
        return true;
    }();
    (void)loaded;
}

#include <type_traits>

namespace
{
constexpr int AbePatternBitmap = 334;
constexpr LONG BarTop = 10;
constexpr LONG BarBottom = 35;
} // namespace

template <class TimeT>
ProjectAbeGraphic<TimeT>::ProjectAbeGraphic(ProjectActivityAbe<TimeT>* abe)
    : ObjectGraphic<ProjectActivityAbe<TimeT>, ProjectGraphicBase>(abe)
{
    // Must come before LoadBitmap, which needs the resources registered.
    LoadGraphicsResources();
    pattern_.LoadBitmap(AbePatternBitmap);
}

template <class TimeT> RECT ProjectAbeGraphic<TimeT>::GetRect()
{
    const ProjectActivityAbe<TimeT>& abe = *GetAbe();
    return RECT{RowMinutes(abe.From()), BarTop, RowMinutes(abe.To()), BarBottom};
}

template <class TimeT> void ProjectAbeGraphic<TimeT>::DrawSelf(CDC& dc)
{
    const RECT bar = this->StoreBarRect(dc);
    CBrush pattern(&pattern_);
    dc.FillRect(&bar, &pattern);
}

template <class TimeT> int ProjectAbeGraphic<TimeT>::CanDrag()
{
    return GetAbe()->CanMove() ? 1 : 0;
}

template <class TimeT>
Scenario* ProjectAbeGraphic<TimeT>::StartMove(UINT, POINT, IPlanView* view, ScenarioActivated* press)
{
    return NewMoveProjectActivityScenario<TimeT>(view, press, this, GetAbe());
}

template <class TimeT>
Scenario* ProjectAbeGraphic<TimeT>::StartDrag(UINT, POINT point, IPlanView* view, ScenarioActivated* press)
{
    // The branch not taken is discarded at compile time, so its call need not fit this time type.
    if constexpr (std::is_same_v<TimeT, Time>)
        return CreateSelectDragScenario(view, press, GetAbe(), point.x, point.y);
    else
        return CreateDragTemplateActivityScenario(view, press, GetAbe(), point.x, point.y);
}

template <class TimeT>
bool ProjectAbeGraphic<TimeT>::ShowsActivity(const ProjectActivity<TimeT>* activity) const
{
    const ProjectActivityAbe<TimeT>* abe = GetAbe();
    // Both the Abe itself and the activity it decorates count as shown. Null matches nothing, even
    // if the Abe decorates nothing.
    return activity && (abe == activity || abe->GetDecorated() == activity);
}

template <class TimeT>
Scenario* ProjectAbeGraphic<TimeT>::StartResize(UINT, POINT, IPlanView* view, ScenarioActivated* press)
{
    if constexpr (std::is_same_v<TimeT, Time>)
        return new ResizeProjectActivityTimeScenario(view, press, this, GetAbe());
    else
        return new ResizeProjectActivityScenario<TimeSpan>(view, press, this, GetAbe());
}

// The template's methods are defined in this source only, so another time type would need its own
// line here.
template class ProjectAbeGraphic<Time>;
template class ProjectAbeGraphic<TimeSpan>;
