/*
 * Lets the user pick six colours and writes them to the options. PickerIds, pickers_ and colours_
 * are parallel arrays: one index means the same colour in the constructor, the data exchange and
 * Apply, so a new order must be made in all of them. The colours are copied from the options at
 * construction and go back only through Apply, which replaces an "Automatic" choice and then
 * announces the change on the event bus.
 */
#include "app/dialogs/ColorPage.h"

#include "app/ColorChangedEvent.h"
#include "app/dialogs/OptionPageStyles.h"
#include "app/settings/Options.h"
#include "controls/ColourPickerMessages.h"
#include "controls/DDX_ColourPicker.h"
#include "core/events/EventBus.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/dialogs/Dialog.h"

namespace
{
using namespace OptionPageStyles;

// The first row has two pickers, index 0 for the plan and index 1 for the template background; the
// other rows use the Plan column alone.
const DialogTemplate colors{Page,
                            "Colors",
                            0,
                            0,
                            345,
                            120,
                            "MS Sans Serif",
                            8,
                            {{-1, "STATIC", "Plan", Label, 90, 7, 40, 8},
                             {-1, "STATIC", "Template", Label, 140, 7, 40, 8},
                             {-1, "STATIC", "Background", Label, 7, 21, 80, 8},
                             {ColorPage::PickerIds[0], "BUTTON", "", Picker | WS_GROUP, 90, 18, 40, 14},
                             {ColorPage::PickerIds[1], "BUTTON", "", Picker, 140, 18, 40, 14},
                             {-1, "STATIC", "Duty", Label, 7, 39, 80, 8},
                             {ColorPage::PickerIds[2], "BUTTON", "", Picker, 90, 36, 40, 14},
                             {-1, "STATIC", "Assignment", Label, 7, 57, 80, 8},
                             {ColorPage::PickerIds[3], "BUTTON", "", Picker, 90, 54, 40, 14},
                             {-1, "STATIC", "Vacancy", Label, 7, 75, 80, 8},
                             {ColorPage::PickerIds[4], "BUTTON", "", Picker, 90, 72, 40, 14},
                             {-1, "STATIC", "Resource demand", Label, 7, 93, 80, 8},
                             {ColorPage::PickerIds[5], "BUTTON", "", Picker, 90, 90, 40, 14}}};

} // namespace

void ShowStandardColourEntries(CColourPicker& picker)
{
    picker.SetDefaultText("Automatic");
    picker.SetCustomText("More Colours...");
}

// CLR_DEFAULT is a marker, not a drawable RGB value. Black, RGB(0, 0, 0), differs from it and
// passes through unchanged.
COLORREF AutomaticAs(COLORREF chosen, COLORREF builtIn)
{
    return chosen == CLR_DEFAULT ? builtIn : chosen;
}

ColorPage::ColorPage(UINT captionId, OnUpdateOptionPage** update)
    : CPropertyPage(RegisteredPage(ColorPage::TemplateId, colors), captionId), update_(this)
{
    const Options& o = GetOptions();
    colours_ = {o.GetPlanColor(),       o.GetSkabelonColor(), o.GetItemColor(),
                o.GetAssignmentColor(), o.GetVacanceColor(),  o.GetResourceDemandColor()};
    *update = &update_;
}

BOOL ColorPage::OnInitDialog()
{
    const BOOL result = CPropertyPage::OnInitDialog();
    for (CColourPicker& picker : pickers_)
        ShowStandardColourEntries(picker);
    // Must come before the notification below, which is dropped while the page is uninitialised.
    update_.SetInitialized();
    // The pickers report no change, so showing the page is taken as one.
    NotifyOptionPageChanged(&update_);
    return result;
}

void ColorPage::DoDataExchange(CDataExchange* exchange)
{
    CPropertyPage::DoDataExchange(exchange);
    // Each picker is attached to its control before its colour is exchanged. Index 5, for example,
    // joins control 1550, pickers_[5] and the resource demand colour.
    for (std::size_t i = 0; i < pickers_.size(); ++i)
        DDX_Control(exchange, PickerIds[i], pickers_[i]);
    for (std::size_t i = 0; i < pickers_.size(); ++i)
        DDX_ColourPicker(exchange, PickerIds[i], colours_[i]);
}

int ColorPage::OnUpdate::Apply()
{
    if (!IsInitialized()) return 1;
    auto* page = static_cast<ColorPage*>(GetPage());
    if (!page->UpdateData(TRUE)) return 0;
    // A default-constructed Options supplies the colours that replace "Automatic".
    const Options builtIn;
    const auto& c = page->colours_;
    Options& o = GetOptions();
    o.SetPlanColor(AutomaticAs(c[0], builtIn.GetPlanColor()));
    o.SetSkabelonColor(AutomaticAs(c[1], builtIn.GetSkabelonColor()));
    o.SetItemColor(AutomaticAs(c[2], builtIn.GetItemColor()));
    o.SetAssignmentColor(AutomaticAs(c[3], builtIn.GetAssignmentColor()));
    o.SetVacanceColor(AutomaticAs(c[4], builtIn.GetVacanceColor()));
    o.SetResourceDemandColor(AutomaticAs(c[5], builtIn.GetResourceDemandColor()));
    // Published after all six setters, so a handler that reads the options finds the complete new
    // set. It goes out even if no colour differs.
    PublishEvent(new ColorChangedEvent);
    return 1;
}
