/*
 * Edits whether weekends are respected and which weekdays are off. The settings hold the week as
 * one integer with a bit for each day, Monday in bit 0 to Sunday in bit 6, where a set bit means a
 * day off. The constructor splits it into days_, DoDataExchange links each entry to a check box,
 * and WeekProfile packs them again for the validation and for Apply.
 */
#include "app/dialogs/WeekEndPage.h"

#include "app/dialogs/OptionPageStyles.h"
#include "app/settings/Options.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/MessageBox.h"

namespace
{
using namespace OptionPageStyles;

// Bits 0 to 6 all set, 127 in decimal: no working day left.
constexpr int AllDaysOff = 0x7F;

const DialogTemplate weekEnd{
    Page,
    "Weekend",
    0,
    0,
    345,
    120,
    "MS Sans Serif",
    8,
    {{WeekEndPage::HasWeekEndId, "BUTTON", "Don't place activities upon weekends and special days.", Check, 7,
      7, 230, 10},
     {-1, "STATIC", "Layout of week", Label, 7, 27, 100, 8},
     {-1, "STATIC", "Mon", Label, 7, 40, 24, 8},
     {-1, "STATIC", "Tue", Label, 37, 40, 24, 8},
     {-1, "STATIC", "Wen", Label, 67, 40, 24, 8},
     {-1, "STATIC", "Thu", Label, 97, 40, 24, 8},
     {-1, "STATIC", "Fri", Label, 127, 40, 24, 8},
     {-1, "STATIC", "Sat", Label, 157, 40, 24, 8},
     {-1, "STATIC", "Sun", Label, 187, 40, 24, 8},
     {WeekEndPage::MondayId, "BUTTON", "", Check | WS_GROUP, 10, 50, 12, 10},
     {WeekEndPage::MondayId + 1, "BUTTON", "", Check, 40, 50, 12, 10},
     {WeekEndPage::MondayId + 2, "BUTTON", "", Check, 70, 50, 12, 10},
     {WeekEndPage::MondayId + 3, "BUTTON", "", Check, 100, 50, 12, 10},
     {WeekEndPage::MondayId + 4, "BUTTON", "", Check, 130, 50, 12, 10},
     {WeekEndPage::MondayId + 5, "BUTTON", "", Check, 160, 50, 12, 10},
     {WeekEndPage::MondayId + 6, "BUTTON", "", Check, 190, 50, 12, 10}}};

} // namespace

WeekEndPage::WeekEndPage(UINT captionId, OnUpdateOptionPage** update)
    : CPropertyPage(RegisteredPage(WeekEndPage::TemplateId, weekEnd), captionId),
      hasWeekEnd_(GetOptions().GetHasWeekEnd()), update_(this)
{
    // A profile of 96 is binary 1100000, so days_[5] and days_[6] become 1 and Saturday and Sunday
    // are ticked.
    const int profile = GetOptions().GetWeekProfile();
    for (int day = 0; day < 7; ++day)
        days_[day] = (profile >> day) & 1;
    *update = &update_;
}

// clang-format off
BEGIN_MESSAGE_MAP(WeekEndPage, CPropertyPage)
    ON_CONTROL_RANGE(0, WeekEndPage::HasWeekEndId, WeekEndPage::MondayId + 6, OnChange)
END_MESSAGE_MAP()
// clang-format on

BOOL WeekEndPage::OnInitDialog()
{
    const BOOL result = CPropertyPage::OnInitDialog();
    update_.SetInitialized();
    return result;
}

void WeekEndPage::DoDataExchange(CDataExchange* exchange)
{
    CPropertyPage::DoDataExchange(exchange);
    DDX_Check(exchange, HasWeekEndId, hasWeekEnd_);
    for (int day = 0; day < 7; ++day)
        DDX_Check(exchange, MondayId + day, days_[day]);
    // The settings keep at least one working day; a week of only days off is refused, not changed.
    if (exchange->m_bSaveAndValidate && WeekProfile() == AllDaysOff) {
        // Names the control that Fail returns the focus to. Fail leaves by an exception, so the
        // message must come before it; UpdateData then returns FALSE.
        exchange->PrepareCtrl(MondayId);
        AfxMessageBox("At least one day of the week must be a working day.", MB_ICONEXCLAMATION);
        exchange->Fail();
    }
}

int WeekEndPage::WeekProfile() const
{
    int profile = 0;
    // Any nonzero check state counts as one bit. Saturday and Sunday ticked give 32 + 64 = 96, the
    // reverse of the split in the constructor.
    for (int day = 0; day < 7; ++day)
        profile |= (days_[day] ? 1 : 0) << day;
    return profile;
}

void WeekEndPage::OnChange(UINT)
{
    // The message map's range runs from the weekend check box to Sunday's, so the id needs no test
    // here.
    NotifyOptionPageChanged(&update_);
}

int WeekEndPage::OnUpdate::Apply()
{
    // A page never opened leaves the stored week alone and reports success.
    if (!IsInitialized()) return 1;
    auto* page = static_cast<WeekEndPage*>(GetPage());
    // A week without a working day ends here with 0, before either setting is written.
    if (!page->UpdateData(TRUE)) return 0;
    GetOptions().SetHasWeekEnd(page->hasWeekEnd_);
    GetOptions().SetWeekProfile(page->WeekProfile());
    return 1;
}
