#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Graphic.h"

class PopupMenuClient;
class PopupMenuCommand;
template <class TimeT> class DecisionPoint;

// The marker of a decision point: a small filled triangle under the bar of its activity, its apex
// at the noon of the decision period's first day on the bar's bottom edge, its base on the row's
// bottom line. Laid out again at every drawing; never hit before it was drawn.
template <class TimeT> class DecisionPointGraphic : public Graphic
{
public:
    explicit DecisionPointGraphic(DecisionPoint<TimeT>* point) : point_(point) {}

    // Inside the triangle of the last drawing, filled with the winding rule.
    bool ContainsPoint(POINT point) override;
    // A rubber band never takes a marker.
    bool IntersectsRect(const RECT&) override { return false; }
    RECT GetRect() override { return bounds_; }
    // Where the apex stands, known before the first drawing: the triangle spreads a few pixels
    // to either side of it.
    RECT GetReach() override;
    // The row of the bar that holds the marker.
    int GetItemKey() override;
    void DrawSelf(CDC& dc) override;
    // Lays the triangle out again for the context, once the marker has been drawn.
    void LocateSelf(CDC& dc) override;
    // A left press starts moving the decision point.
    Scenario* OnButtonDown(UINT flags, POINT point, IPlanView* view, ScenarioActivated* press) override;

    // "Edit decisionPoint..." and "Remove decisionPoint".
    void AddMenuEntries(PopupMenuClient& client);
    // The edit entry, for the double click.
    PopupMenuCommand* CreateDefaultMenuCommand();

    DecisionPoint<TimeT>* GetDecisionPoint() const { return point_; }
    // The triangle in the row's logical units, the fourth point closing it.
    const POINT* GetTriangle() const { return triangle_; }

protected:
    virtual COLORREF MarkerColour() = 0;

private:
    void LayOut(CDC& dc);

    DecisionPoint<TimeT>* point_; // not owned
    POINT triangle_[4]{};
    RECT bounds_{};
    bool drawn_ = false;
};

extern template class DecisionPointGraphic<Time>;
extern template class DecisionPointGraphic<TimeSpan>;
