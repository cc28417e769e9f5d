#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/flags/WarningFlagGraphic.h"

// The disc of an activity whose materials are due (yellow) or late (red).
class ProjectActivityMaterialFlagGraphic : public WarningFlagGraphic
{
public:
    static constexpr int Key = 7;

    ProjectActivityMaterialFlagGraphic(FlagSpaceProvider* provider, ProjectActivity<Time>* held);
    int Accept(Visitor* visitor) override { return visitor->VisitProjectActivityMaterialFlagGraphic(this); }
    ProjectActivity<Time>* GetActivity() const { return held_; }

protected:
    void LayOut(CDC& dc, const Place& place) override;
    void Paint(CDC& dc) override;

private:
    ProjectActivity<Time>* held_; // not owned
    RECT disc_{};
    POINT stemTop_{};
    POINT stemFoot_{};
};
