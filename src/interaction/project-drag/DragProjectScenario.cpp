/*
 * Copies the grabbed activity's whole project into a template and runs one drag session with it.
 * The constructor makes the copy, which fills the lookup, and points the payload at both; Begin
 * hands the payload to the session. The payload holds plain pointers into the scenario's members,
 * so the scenario has to outlive the drag loop.
 */
#include "interaction/project-drag/DragProjectScenario.h"

#include "app/SaveProjectAsTemplate.h"
#include "core/plan/TemplatePlan.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "dragdrop/DragSession.h"
#include "interaction/project-drag/DragProjectActivityScenario.h"
#include "interaction/project-drag/GrabbedCopyOf.h"
#include "views/planview/IPlanView.h"

DragProjectScenario::DragProjectScenario(IPlanView* view, ScenarioActivated* activation,
                                         ProjectActivity<Time>* grabbed, int x, int y)
    : Scenario(view, activation)
{
    Project<Time>* project = grabbed->GetProject();
    templateRecord_.title = project->Title();
    templateRecord_.site = project->Site();
    templateRecord_.weeks = 1000;
    templateCopy_ = CopyProjectToNewTemplate(*grabbed, templateRecord_, project->GetColor(), lookup_);
    // The copy standing for the grabbed activity itself, never another one of the same work team.
    grabbedCopy_ = GrabbedCopyOf(lookup_, grabbed);
    payload_ = std::make_unique<ProjectDragRecord>();
    payload_->activity = grabbed;
    payload_->lookup = &lookup_;
    if (!grabbedCopy_) return;
    // The range comes from the copy, but the grab offset is measured on the plan activity, since
    // the press point lies on that one.
    auto record = std::make_unique<DragingProjectActivity<TimeSpan>>();
    record->range = grabbedCopy_->GetDayRange();
    record->activity = grabbedCopy_;
    record->grabOffset = GrabOffsetOf(view, *grabbed, x, y);
    payload_->dragObject = std::move(record);
}

DragProjectScenario::~DragProjectScenario()
{
    // The record points into the copy: it goes first.
    payload_.reset();
    templateCopy_.reset();
}

int DragProjectScenario::Begin(UINT, int, int)
{
    // Without a copy the payload has no drag object, so no session is opened.
    if (!grabbedCopy_) return 0;
    SetSticky(1);
    DragSession session(GetView()->GetWindow());
    session.SetKindAndPayload(14, payload_.get());
    session.RunDragLoop();
    return 0;
}
