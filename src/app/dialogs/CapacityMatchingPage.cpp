/*
 * Edits one number of the project options, the matching threshold, as a percentage. The
 * constructor reads it into threshold_ and hands the caller a pointer to update_. DoDataExchange
 * carries the value to and from the edit field, and the apply object stores it only when the page
 * has been shown and its input accepted.
 */
#include "app/dialogs/CapacityMatchingPage.h"

#include "app/dialogs/OptionPageStyles.h"
#include "app/settings/ProjectOptions.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/dialogs/Dialog.h"

namespace
{
using namespace OptionPageStyles;

const DialogTemplate matching{
    Page,
    "Work Team Matching",
    0,
    0,
    345,
    120,
    "MS Sans Serif",
    8,
    {{-1, "STATIC",
      "The matching threshold express how many procent of a projectactivity's competence requirements must "
      "be "
      "fullfiled by a work team before  the projectactivity will accept it.",
      Label, 7, 7, 230, 34},
     {-1, "STATIC", "Matching threshold", Label, 7, 52, 80, 8},
     {CapacityMatchingPage::ThresholdId, "EDIT", "", Number | WS_GROUP, 90, 50, 40, 12},
     {-1, "STATIC", "%", Label, 134, 52, 10, 8}}};

} // namespace

CapacityMatchingPage::CapacityMatchingPage(UINT captionId, OnUpdateOptionPage** update)
    : CPropertyPage(RegisteredPage(CapacityMatchingPage::TemplateId, matching), captionId),
      threshold_(GetProjectOptions().GetMatchingThreshold()), update_(this)
{
    *update = &update_;
}

// clang-format off
BEGIN_MESSAGE_MAP(CapacityMatchingPage, CPropertyPage)
    ON_EN_CHANGE(CapacityMatchingPage::ThresholdId, OnChange)
END_MESSAGE_MAP()
// clang-format on

BOOL CapacityMatchingPage::OnInitDialog()
{
    const BOOL result = CPropertyPage::OnInitDialog();
    // Set after the base call, which fills the field: the change notice that filling causes still
    // finds the page uninitialised and is dropped.
    update_.SetInitialized();
    return result;
}

void CapacityMatchingPage::DoDataExchange(CDataExchange* exchange)
{
    CPropertyPage::DoDataExchange(exchange);
    DDX_Text(exchange, ThresholdId, threshold_);
    // 0 and 100 are both accepted; 101 makes UpdateData fail, so Apply returns 0 and stores
    // nothing.
    DDV_MinMaxInt(exchange, threshold_, 0, 100);
}

void CapacityMatchingPage::OnChange()
{
    NotifyOptionPageChanged(&update_);
}

int CapacityMatchingPage::OnUpdate::Apply()
{
    if (!IsInitialized()) return 1;
    auto* page = static_cast<CapacityMatchingPage*>(GetPage());
    if (!page->UpdateData(TRUE)) return 0;
    GetProjectOptions().SetMatchingThreshold(page->threshold_);
    return 1;
}
