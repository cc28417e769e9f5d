#pragma once

#include "core/framework/ModelForward.h"
#include "core/plan/ProjectTemplateID.h"
#include "interaction/gestures/Scenario.h"
#include "interaction/project-drag/ProjectDragRecord.h"

#include <map>
#include <memory>

class TemplatePlan;

// Drags a whole plan project to a new place (kind 14). The project is copied into a template of
// its own, which the drop target lays out as it would a dropped template; the lookup tells which
// plan activity each copy stands for.
class DragProjectScenario : public Scenario
{
public:
    // x and y are the press point on the grabbed activity, in the view's client coordinates.
    DragProjectScenario(IPlanView* view, ScenarioActivated* activation, ProjectActivity<Time>* grabbed, int x,
                        int y);
    ~DragProjectScenario() override;

    // Runs the whole drag and answers 0; without a copy of the grabbed activity no drag starts.
    int Begin(UINT flags, int x, int y) override;

    ProjectActivity<TimeSpan>* GetGrabbedCopy() const { return grabbedCopy_; }
    ProjectDragRecord* GetPayload() const { return payload_.get(); }
    TemplatePlan* GetTemplateCopy() const { return templateCopy_.get(); }
    const std::map<ProjectActivity<TimeSpan>*, ProjectActivity<Time>*>& GetLookup() const { return lookup_; }

private:
    ProjectActivity<TimeSpan>* grabbedCopy_ = nullptr; // inside the template copy
    std::unique_ptr<ProjectDragRecord> payload_;
    ProjectTemplateID templateRecord_;
    std::unique_ptr<TemplatePlan> templateCopy_;
    std::map<ProjectActivity<TimeSpan>*, ProjectActivity<Time>*> lookup_;
};
