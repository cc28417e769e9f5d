/*
 * Draws a warning triangle, tests hits against its polygon and offers the command that shows or
 * hides the decision points. LayOut keeps polygon and stem in logical coordinates for Paint and
 * ContainsPoint; the colour is not stored but worked out at each paint.
 */
#include "graphics/flags/PlanDecisionWarningFlagGraphic.h"

#include "controls/PopupMenuClient.h"
#include "core/projects/DecisionWindowState.h"
#include "core/projects/ProjectActivity.h"
#include "graphics/decision-points/MenuToggleShowDecisionPointsCommand.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/ColorRef.h"

PlanDecisionWarningFlagGraphic::PlanDecisionWarningFlagGraphic(FlagSpaceProvider* provider,
                                                               DecisionPointServer<Time>* held)
    : WarningFlagGraphic(provider, Key), held_(held)
{
}

bool PlanDecisionWarningFlagGraphic::ContainsPoint(POINT point)
{
    return PolygonContains(points_, 4, point);
}

void PlanDecisionWarningFlagGraphic::LayOut(CDC& dc, const Place& place)
{
    // Taking Twelfths(n) as n and the origin as 0, the corners are (2, -2), (6, -10) and (10, -2);
    // the fourth point repeats the first to close the polygon.
    points_[0] = POINT{place.x0 + place.Twelfths(2), place.y0 - place.Twelfths(2)};
    points_[1] = POINT{place.x0 + place.Twelfths(6), place.y0 - place.Twelfths(10)};
    points_[2] = POINT{place.x0 + place.Twelfths(10), place.y0 - place.Twelfths(2)};
    points_[3] = points_[0];
    stemTop_ = POINT{place.x0 + place.h / 2, place.y0 - place.Twelfths(2)};
    stemFoot_ = POINT{place.x0 + place.h / 2, place.y0};
    RECT bounds{points_[0].x, points_[1].y, points_[2].x, points_[2].y};
    ToLogical(dc, points_, 4);
    ToLogical(dc, &stemTop_, 1);
    ToLogical(dc, &stemFoot_, 1);
    ToLogical(dc, bounds);
    SetRect(bounds);
}

void PlanDecisionWarningFlagGraphic::Paint(CDC& dc)
{
    // Judged against today, so the flag can turn red as days pass; a state other than 2 is yellow.
    const int state = DecisionWindowState(*held_->GetProjectActivity(), Day<Time>(Time::Now()));
    Tools tools(dc, state == 2 ? RGB(255, 0, 0) : RGB(255, 255, 0), false);
    dc.Polygon(points_, 4);
    dc.MoveTo(stemTop_);
    dc.LineTo(stemFoot_);
}

void PlanDecisionWarningFlagGraphic::AddMenuEntries(PopupMenuClient& client)
{
    client.Add(new MenuToggleShowDecisionPointsCommand<Time>(held_, 0));
}

PopupMenuCommand* PlanDecisionWarningFlagGraphic::CreateDefaultMenuCommand()
{
    return new MenuToggleShowDecisionPointsCommand<Time>(held_, 0);
}
