/*
 * Builds the dialog template for six check boxes and two colour pickers, and moves their values
 * between the stored project options and the controls. The constructor copies the options into
 * members, DoDataExchange carries those members to and from the controls, and OnUpdate::Apply
 * writes them back. Nothing reaches the stored options before Apply, so dropping the page discards
 * the edits. The constructor also hands its caller a pointer to the page's update_ member, through
 * which Apply is reached.
 */
#include "app/dialogs/ProjectOptionsPage.h"

#include "app/dialogs/ColorPage.h"
#include "app/dialogs/OptionPageStyles.h"
#include "app/settings/ProjectOptions.h"
#include "controls/DDX_ColourPicker.h"
#include "core/events/EventBus.h"
#include "core/events/ProjectPlanChangedEvent.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/dialogs/Dialog.h"

namespace
{
using namespace OptionPageStyles;
using Ids = ProjectOptionsPage;

const DialogTemplate projectOptions{
    Page,
    "Project options",
    0,
    0,
    345,
    140,
    "MS Sans Serif",
    8,
    {{-1, "STATIC", "Visual effects in project view.", Label, 7, 7, 200, 8},
     {Ids::CheckIds[0], "BUTTON", "Last activity indicator.", Check | WS_GROUP, 14, 19, 200, 10},
     {Ids::CheckIds[1], "BUTTON", "Allocation warning.", Check, 14, 31, 200, 10},
     {Ids::CheckIds[2], "BUTTON", "Note indicator.", Check, 14, 43, 200, 10},
     {Ids::CheckIds[3], "BUTTON", "Absolute constraint indicator.", Check, 14, 55, 200, 10},
     {Ids::CheckIds[4], "BUTTON", "Relative constraint violated warning.", Check, 14, 67, 200, 10},
     {Ids::CheckIds[5], "BUTTON", "Show assignments within project activities.", Check, 14, 79, 200, 10},
     {-1, "STATIC", "Project assignments", Label, 7, 100, 80, 8},
     {Ids::AssignmentsColorId, "BUTTON", "", Picker, 90, 97, 40, 14},
     {-1, "STATIC", "Default color", Label, 7, 118, 80, 8},
     {Ids::DefaultColorId, "BUTTON", "", Picker, 90, 115, 40, 14}}};

} // namespace

ProjectOptionsPage::ProjectOptionsPage(UINT captionId, OnUpdateOptionPage** update)
    : CPropertyPage(RegisteredPage(ProjectOptionsPage::TemplateId, projectOptions), captionId),
      assignmentsColor_(GetProjectOptions().GetAssignmentsColor()),
      defaultColor_(GetProjectOptions().GetDefaultColor()), update_(this)
{
    const ProjectOptions& o = GetProjectOptions();
    // The order must match CheckIds and the indexes in Apply, since position is the only link:
    // flags_[2] is the note indicator, shown by CheckIds[2], control 1527.
    flags_ = {o.GetLastActivityIndicator(),       o.GetAllocationWarning(),         o.GetNoteIndicator(),
              o.GetAbsoluteConstraintIndicator(), o.GetRelativeConstraintWarning(), o.GetShowAssignments()};
    *update = &update_;
}

// clang-format off
BEGIN_MESSAGE_MAP(ProjectOptionsPage, CPropertyPage)
    ON_CONTROL_RANGE(0, 1524, 1633, OnChange)
END_MESSAGE_MAP()
// clang-format on

BOOL ProjectOptionsPage::OnInitDialog()
{
    const BOOL result = CPropertyPage::OnInitDialog();
    ShowStandardColourEntries(assignmentsPicker_);
    ShowStandardColourEntries(defaultPicker_);
    // Set only once the base class has run the first data exchange, because Apply takes this mark
    // as proof that the controls exist.
    update_.SetInitialized();
    NotifyOptionPageChanged(&update_);
    return result;
}

void ProjectOptionsPage::DoDataExchange(CDataExchange* exchange)
{
    CPropertyPage::DoDataExchange(exchange);
    // The pickers are attached to their windows before the colour exchange below uses the same
    // ids.
    DDX_Control(exchange, AssignmentsColorId, assignmentsPicker_);
    DDX_Control(exchange, DefaultColorId, defaultPicker_);
    for (std::size_t i = 0; i < flags_.size(); ++i)
        DDX_Check(exchange, CheckIds[i], flags_[i]);
    DDX_ColourPicker(exchange, AssignmentsColorId, assignmentsColor_);
    DDX_ColourPicker(exchange, DefaultColorId, defaultColor_);
}

void ProjectOptionsPage::OnChange(UINT id)
{
    // The message map's range 1524 to 1633 also spans ids that are not check boxes, such as the
    // pickers 1551 and 1552, so the id is looked up: 1527 notifies, 1551 does not.
    for (const int check : CheckIds)
        if (check == static_cast<int>(id)) NotifyOptionPageChanged(&update_);
}

int ProjectOptionsPage::OnUpdate::Apply()
{
    // A page that was never opened has no controls to read and nothing to store, which counts as
    // success.
    if (!IsInitialized()) return 1;
    auto* page = static_cast<ProjectOptionsPage*>(GetPage());
    // A failed exchange returns 0 before the first setter, so the options are never half written.
    if (!page->UpdateData(TRUE)) return 0;
    ProjectOptions& o = GetProjectOptions();
    o.SetLastActivityIndicator(page->flags_[0]);
    o.SetAllocationWarning(page->flags_[1]);
    o.SetNoteIndicator(page->flags_[2]);
    o.SetAbsoluteConstraintIndicator(page->flags_[3]);
    o.SetRelativeConstraintWarning(page->flags_[4]);
    o.SetShowAssignments(page->flags_[5]);
    // Supplies the comparison colours from a separate object, not from the one being overwritten.
    const ProjectOptions builtIn;
    o.SetDefaultColor(AutomaticAs(page->defaultColor_, builtIn.GetDefaultColor()));
    o.SetAssignmentsColor(AutomaticAs(page->assignmentsColor_, builtIn.GetAssignmentsColor()));
    // Published after the last setter, so a subscriber that reads the options finds the complete
    // new set.
    PublishEvent(new ProjectPlanChangedEvent);
    return 1;
}
