#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/decision-points/DecisionPointServer.h"
#include "graphics/flags/WarningFlagGraphic.h"

class PopupMenuClient;
class PopupMenuCommand;

// The warning triangle of an activity one of whose decision windows has begun: yellow while it is
// open, red once it has passed.
class PlanDecisionWarningFlagGraphic : public WarningFlagGraphic
{
public:
    static constexpr int Key = 5;

    PlanDecisionWarningFlagGraphic(FlagSpaceProvider* provider, DecisionPointServer<Time>* held);
    int Accept(Visitor* visitor) override { return visitor->VisitPlanDecisionWarningFlagGraphic(this); }
    DecisionPointServer<Time>* GetServer() const { return held_; }
    // "Show decision points" or "Hide decision points", by the bar's state now.
    void AddMenuEntries(PopupMenuClient& client);
    // The same entry, for the double click.
    PopupMenuCommand* CreateDefaultMenuCommand();
    // The triangle's polygon; no rectangle meets it.
    bool ContainsPoint(POINT point) override;
    bool IntersectsRect(const RECT&) override { return false; }

protected:
    void LayOut(CDC& dc, const Place& place) override;
    void Paint(CDC& dc) override;

private:
    DecisionPointServer<Time>* held_; // not owned
    POINT points_[4]{};
    POINT stemTop_{};
    POINT stemFoot_{};
};
