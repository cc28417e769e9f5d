/*
 * Runs the window of one project template, which owns the plan, the undo history and the PERT and
 * pen modes. The constructor registers and loads the plan, and Open then makes the window. Mode
 * commands flip a flag that the menus, toolbar and handler queries read, and PERT also publishes
 * events for the rows and constraint lines. Printing wraps the current view in a print job.
 */
#include "views/templates/ProjectTemplateFrameWindow.h"

#include "app/TemplateWindowRegistry.h"
#include "commands/clearing/EmptyTemplatePlanCommand.h"
#include "core/events/CloseTemplatePlanEvent.h"
#include "core/events/EventBus.h"
#include "core/projects/Project.h"
#include "core/framework/UndoRegistry.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/win/menus/Menu.h"
#include "printing/RequestPreviewEvent.h"
#include "printing/RequestPrintEvent.h"
#include "views/templates/CreateTemplateConstraintPictureRequest.h"
#include "views/drawing/PrintJobFactory.h"
#include "views/templates/ProjectTemplateWindow.h"
#include "views/templates/RemoveTemplateConstraintPictureRequest.h"
#include "views/CommandIds.h"
#include "views/templates/TemplatePertModeEvent.h"
#include "views/templates/TemplateWindowResources.h"

namespace
{
// Positions of the popups in the menu bar, counted from zero; they must follow the order in the
// menu resource.
constexpr UINT showMenu = 2;
constexpr UINT editMenu = 1;
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(ProjectTemplateFrameWindow, TemplateFrameWindow)
    ON_COMMAND(ID_TEMPLATE_SAVE_AS, OnSaveAs)
    ON_COMMAND(ID_TEMPLATE_CLEAR, OnClear)
    ON_COMMAND(ID_TEMPLATE_PERT, OnPert)
    ON_COMMAND(ID_TEMPLATE_PEN, OnPen)
    ON_COMMAND(ID_TEMPLATE_PRINT, OnPrint)
    ON_COMMAND(ID_TEMPLATE_PREVIEW, OnPreview)
    ON_UPDATE_COMMAND_UI(ID_TEMPLATE_PERT, OnUpdatePert)
    ON_UPDATE_COMMAND_UI(ID_TEMPLATE_PEN, OnUpdatePen)
END_MESSAGE_MAP()
// clang-format on

ProjectTemplateFrameWindow::ProjectTemplateFrameWindow(const ProjectTemplateID& record)
    : TemplateFrameWindow(IDR_PROJECT_TEMPLATE_MENU, IDR_PROJECT_TEMPLATE_TOOLBAR), plan_(record)
{
    GetTemplateWindowRegistry().Add(&plan_, this);
    plan_.Load();
    // Has to come after Load, and a plan may have no project, in which case there is no title to
    // set.
    if (Project<TimeSpan>* project = plan_.GetProject()) project->TitleRef().AssignChars(plan_.GetTitle());
}

ProjectTemplateFrameWindow::~ProjectTemplateFrameWindow()
{
    // Dialogs over the template's activities close before anything of it goes.
    PublishEvent(new CloseTemplatePlanEvent(&plan_));
    // The plan view detaches before the template goes.
    EndWindow();
    // The plan is itself the undo client, so this must happen before the destructor's end destroys
    // the member.
    ClearUndoHistory(plan_);
    GetTemplateWindowRegistry().Remove(&plan_);
}

bool ProjectTemplateFrameWindow::Open()
{
    RegisterTemplateWindowResources();
    return TemplateFrameWindow::Open("PROJECTTEMPLATEFRAMEWINDOW", plan_.GetTitle());
}

ProjectTemplateWindow* ProjectTemplateFrameWindow::GetView() const
{
    return dynamic_cast<ProjectTemplateWindow*>(GetChildView());
}

PlanView<CPlanGridWnd>* ProjectTemplateFrameWindow::NewChildView()
{
    return new ProjectTemplateWindow(&plan_);
}

void ProjectTemplateFrameWindow::OnInitOtherMenuPopup(CMenu* popup, UINT index)
{
    // The check marks are set each time a popup opens, so they show the flags as they are at that
    // moment.
    if (index == editMenu)
        popup->CheckMenuItem(ID_TEMPLATE_PEN, MF_BYCOMMAND | (pen_ ? MF_CHECKED : MF_UNCHECKED));
    if (index == showMenu)
        popup->CheckMenuItem(ID_TEMPLATE_PERT, MF_BYCOMMAND | (pert_ ? MF_CHECKED : MF_UNCHECKED));
}

void ProjectTemplateFrameWindow::OnSaveAs()
{
    // In the menu, without a function of its own.
}

void ProjectTemplateFrameWindow::OnClear()
{
    DoCommand(new EmptyTemplatePlanCommand(&plan_));
}

void ProjectTemplateFrameWindow::OnPen()
{
    // Only the flag changes here; others learn of it by asking IsPenMode.
    pen_ = !pen_;
}

void ProjectTemplateFrameWindow::OnPert()
{
    pert_ = !pert_;
    // The project is asked for each time: clearing the template replaces it.
    Project<TimeSpan>* project = plan_.GetProject();
    // The two directions mirror each other. Going from 0 to 1 publishes the mode event and then
    // the request to create the lines; going from 1 to 0 publishes the request to remove them and
    // then the mode event. The lines are thus requested only after the mode is announced, and
    // dropped before it ends.
    if (!pert_) PublishEvent(new RemoveTemplateConstraintPictureRequest(&plan_));
    PublishEvent(new TemplatePertModeEvent(&plan_, pert_, project));
    if (pert_) PublishEvent(new CreateTemplateConstraintPictureRequest(&plan_, project));
}

void ProjectTemplateFrameWindow::OnPrint()
{
    // Without a project view there is nothing to print, so the command does nothing.
    if (ProjectTemplateWindow* view = GetView())
        PublishEvent(new RequestPrintEvent(CreateTemplatePrintJob(view, &plan_)));
}

void ProjectTemplateFrameWindow::OnPreview()
{
    if (ProjectTemplateWindow* view = GetView())
        PublishEvent(new RequestPreviewEvent(CreateTemplatePrintJob(view, &plan_, PrintUse::Preview)));
}

void ProjectTemplateFrameWindow::OnUpdatePert(CCmdUI* state)
{
    // The mode can be switched only while the plan is not busy and the template can be edited.
    state->Enable(!IsPending() && editing_);
    state->SetCheck(pert_);
}

void ProjectTemplateFrameWindow::OnUpdatePen(CCmdUI* state)
{
    state->Enable(!IsPending() && editing_);
    state->SetCheck(pen_);
}

ProjectTemplateFrameWindow* OpenProjectTemplateWindow(const ProjectTemplateID& record)
{
    auto* frame = new ProjectTemplateFrameWindow(record);
    // When Open fails the frame has deleted itself, so only null may be returned.
    return frame->Open() ? frame : nullptr;
}
