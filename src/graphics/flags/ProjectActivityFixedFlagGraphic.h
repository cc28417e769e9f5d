#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/flags/WarningFlagGraphic.h"

class PopupMenuClient;

// The black pin of a fixed activity.
class ProjectActivityFixedFlagGraphic : public WarningFlagGraphic
{
public:
    static constexpr int Key = 6;

    ProjectActivityFixedFlagGraphic(FlagSpaceProvider* provider, ProjectActivity<Time>* held);
    int Accept(Visitor* visitor) override { return visitor->VisitProjectActivityFixedFlagGraphic(this); }
    ProjectActivity<Time>* GetActivity() const { return held_; }
    // "Remove fixed"; there is no default entry.
    void AddMenuEntries(PopupMenuClient& client);

protected:
    void LayOut(CDC& dc, const Place& place) override;
    void Paint(CDC& dc) override;

private:
    ProjectActivity<Time>* held_; // not owned
    POINT pin_[4]{};
    POINT stemTop_{};
    POINT stemFoot_{};
};
