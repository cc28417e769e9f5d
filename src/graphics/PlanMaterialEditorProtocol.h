#pragma once

#include "core/ModelForward.h"
#include "graphics/ObjectExtensionProtocol.h"

// The one protocol object of the plan material editor, pointed at the plan activity it runs on.
class PlanMaterialEditorProtocol : public ObjectExtensionProtocol
{
public:
    static PlanMaterialEditorProtocol& Instance();

    void SetActivity(ProjectActivity<Time>* activity) { activity_ = activity; }
    ProjectActivity<Time>* GetActivity() const { return activity_; }

private:
    PlanMaterialEditorProtocol() = default;

    ProjectActivity<Time>* activity_ = nullptr; // not owned
};
