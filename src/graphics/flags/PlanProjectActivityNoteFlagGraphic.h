#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/flags/WarningFlagGraphic.h"

class PopupMenuClient;
class PopupMenuCommand;

// The yellow sheet of an activity that has notes.
class PlanProjectActivityNoteFlagGraphic : public WarningFlagGraphic
{
public:
    static constexpr int Key = 2;

    PlanProjectActivityNoteFlagGraphic(FlagSpaceProvider* provider, ProjectActivity<Time>* held);
    int Accept(Visitor* visitor) override { return visitor->VisitPlanProjectActivityNoteFlagGraphic(this); }
    ProjectActivity<Time>* GetActivity() const { return held_; }
    // "Edit..." and "Delete notes".
    void AddMenuEntries(PopupMenuClient& client);
    // "Edit...", for the double click.
    PopupMenuCommand* CreateDefaultMenuCommand();

protected:
    void LayOut(CDC& dc, const Place& place) override;
    void Paint(CDC& dc) override;

private:
    ProjectActivity<Time>* held_; // not owned
    RECT sheet_{};
    POINT poleTop_{};
    POINT poleFoot_{};
};
