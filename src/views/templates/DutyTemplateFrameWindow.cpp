/*
 * Runs the window of one duty template around the plan it holds as a member. The constructor
 * registers and loads the plan, and Open then makes the window and its view. Menu commands clear
 * the template or ask for the duty type dialog. The destructor undoes this while the plan still
 * exists.
 */
#include "views/templates/DutyTemplateFrameWindow.h"

#include "app/CatalogueEvents.h"
#include "app/DutyTemplateWindowRegistry.h"
#include "commands/clearing/EmptyDutyTemplatePlanCommand.h"
#include "core/events/EventBus.h"
#include "core/framework/UndoRegistry.h"
#include "views/templates/DutyTemplateWindow.h"
#include "views/CommandIds.h"
#include "views/templates/TemplateWindowResources.h"

// Print and Preview are in the menu and do nothing here.
// clang-format off
BEGIN_MESSAGE_MAP(DutyTemplateFrameWindow, TemplateFrameWindow)
    ON_COMMAND(ID_TEMPLATE_DUTY_TYPES, OnDutyTypes)
    ON_COMMAND(ID_TEMPLATE_CLEAR, OnClear)
END_MESSAGE_MAP()
// clang-format on

DutyTemplateFrameWindow::DutyTemplateFrameWindow(const DutyTemplateID& record)
    : TemplateFrameWindow(IDR_DUTY_TEMPLATE_MENU, IDR_DUTY_TEMPLATE_TOOLBAR), plan_(record)
{
    // Registered before loading, so the window can already be found by its plan while Load runs.
    GetDutyTemplateWindowRegistry().Add(&plan_, this);
    plan_.Load();
}

DutyTemplateFrameWindow::~DutyTemplateFrameWindow()
{
    // The plan view detaches before the template goes.
    EndWindow();
    GetDutyTemplateWindowRegistry().Remove(&plan_);
    // The plan is also the undo client, so its history must be cleared before the member is
    // destroyed.
    ClearUndoHistory(plan_);
}

bool DutyTemplateFrameWindow::Open()
{
    RegisterTemplateWindowResources();
    return TemplateFrameWindow::Open("DUTYTEMPLATEFRAMEWINDOW", plan_.GetTitle());
}

DutyTemplateWindow* DutyTemplateFrameWindow::GetView() const
{
    return dynamic_cast<DutyTemplateWindow*>(GetChildView());
}

PlanView<CPlanGridWnd>* DutyTemplateFrameWindow::NewChildView()
{
    return new DutyTemplateWindow(&plan_);
}

void DutyTemplateFrameWindow::OnClear()
{
    DoCommand(new EmptyDutyTemplatePlanCommand(&plan_));
}

void DutyTemplateFrameWindow::OnDutyTypes()
{
    PublishEvent(new ActivateVagtTypeDialogEvent);
}

DutyTemplateFrameWindow* OpenDutyTemplateWindow(const DutyTemplateID& record)
{
    auto* frame = new DutyTemplateFrameWindow(record);
    // A failed Open has already deleted the frame, so the pointer must not be used or deleted
    // here.
    return frame->Open() ? frame : nullptr;
}
