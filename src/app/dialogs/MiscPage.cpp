/*
 * Edits five program options, held as int members while the page is open. The constructor copies
 * them from Options, DoDataExchange moves them between members and controls, and Apply stores them
 * once UpdateData has accepted the input. An edit or click in the page's controls goes through
 * OnChange to the surrounding dialog. The undo level is also passed to the undo registry, so
 * storing it in Options alone is not enough.
 */
#include "app/dialogs/MiscPage.h"

#include "app/dialogs/OptionPageStyles.h"
#include "app/settings/Options.h"
#include "core/framework/UndoRegistry.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/dialogs/Dialog.h"

namespace
{
using namespace OptionPageStyles;

const DialogTemplate misc{
    Page,
    "Misc",
    0,
    0,
    345,
    120,
    "MS Sans Serif",
    8,
    {{-1, "STATIC", "Time unit (minutes)", Label, 7, 9, 170, 8},
     {MiscPage::TimeSliceId, "EDIT", "", Number | WS_GROUP, 185, 7, 50, 12},
     {-1, "STATIC", "Maximum number of action, that can be undone", Label, 7, 27, 170, 8},
     {MiscPage::UndoLevelId, "EDIT", "", Number, 185, 25, 50, 12},
     {MiscPage::ShowGenerateDialogId, "BUTTON", "&Show templates when generation", Check, 7, 47, 200, 10},
     {MiscPage::ShowScheduleWarningId, "BUTTON", "Show &employee schedule warning.", Check, 7, 62, 200, 10},
     {MiscPage::RunningDemoId, "BUTTON", "Open the example database at the next start", Check, 7, 77, 200,
      10}}};

} // namespace

// The caller gets a pointer into this page, valid only as long as the page lives. update_ in turn
// keeps the page as a CPropertyPage pointer, which Apply casts back.
MiscPage::MiscPage(UINT captionId, OnUpdateOptionPage** update)
    : CPropertyPage(RegisteredPage(MiscPage::TemplateId, misc), captionId),
      timeSlice_(GetOptions().GetTimeSlice()), undoLevel_(GetOptions().GetUndoLevel()),
      showGenerateDialog_(GetOptions().GetShowGenerateDialog()),
      showEmployeeScheduleWarning_(GetOptions().GetShowEmployeeScheduleWarning()),
      runningDemo_(GetOptions().GetRunningDemo()), update_(this)
{
    *update = &update_;
}

// clang-format off
BEGIN_MESSAGE_MAP(MiscPage, CPropertyPage)
    ON_EN_CHANGE(MiscPage::TimeSliceId, OnChange)
    ON_EN_CHANGE(MiscPage::UndoLevelId, OnChange)
    ON_BN_CLICKED(MiscPage::ShowGenerateDialogId, OnChange)
    ON_BN_CLICKED(MiscPage::ShowScheduleWarningId, OnChange)
    ON_BN_CLICKED(MiscPage::RunningDemoId, OnChange)
END_MESSAGE_MAP()
// clang-format on

BOOL MiscPage::OnInitDialog()
{
    const BOOL result = CPropertyPage::OnInitDialog();
    // Filling the two edit fields in the base call raises change notices; the page is not yet
    // initialised then, so they are dropped.
    update_.SetInitialized();
    return result;
}

void MiscPage::DoDataExchange(CDataExchange* exchange)
{
    CPropertyPage::DoDataExchange(exchange);
    DDX_Text(exchange, TimeSliceId, timeSlice_);
    // Both bounds are included: 60 passes, 61 is refused. Only the range is checked, so 7 is
    // accepted too.
    DDV_MinMaxInt(exchange, timeSlice_, 5, 60);
    DDX_Text(exchange, UndoLevelId, undoLevel_);
    // The lower bound of 0 also keeps a negative entry from reaching the cast to unsigned in
    // Apply.
    DDV_MinMaxInt(exchange, undoLevel_, 0, 100000);
    DDX_Check(exchange, ShowGenerateDialogId, showGenerateDialog_);
    DDX_Check(exchange, ShowScheduleWarningId, showEmployeeScheduleWarning_);
    DDX_Check(exchange, RunningDemoId, runningDemo_);
}

void MiscPage::OnChange()
{
    NotifyOptionPageChanged(&update_);
}

int MiscPage::OnUpdate::Apply()
{
    if (!IsInitialized()) return 1;
    auto* page = static_cast<MiscPage*>(GetPage());
    // Comes before the first setter, so one refused field leaves all five options as they were.
    if (!page->UpdateData(TRUE)) return 0;
    Options& options = GetOptions();
    options.SetTimeSlice(page->timeSlice_);
    options.SetUndoLevel(page->undoLevel_);
    options.SetShowGenerateDialog(page->showGenerateDialog_);
    options.SetShowEmployeeScheduleWarning(page->showEmployeeScheduleWarning_);
    // Read at the next start; this run stays on the database it opened.
    options.SetRunningDemo(page->runningDemo_);
    // The new depth holds for the open plan at once.
    SetUndoDepth(static_cast<unsigned>(options.GetUndoLevel()));
    return 1;
}
