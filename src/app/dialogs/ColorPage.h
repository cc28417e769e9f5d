#pragma once

#include "app/dialogs/OnUpdateOptionPage.h"
#include "controls/CColourPicker.h"
#include "platform/mfc/CPropertyPage.h"

#include <array>

// The options page "Colors": the colours of the plan and template backgrounds, duties,
// assignments, vacancies and the resource demand.
class ColorPage : public CPropertyPage
{
public:
    static constexpr UINT TemplateId = 275;
    // The pickers in the order of their keys: planColor, skabelonColor, itemColor, assignmentColor,
    // vacanceColor, resourceDemandColor.
    static constexpr std::array<int, 6> PickerIds{1186, 1187, 1188, 1189, 1191, 1550};

    class OnUpdate : public OnUpdateOptionPage
    {
    public:
        explicit OnUpdate(ColorPage* page) : OnUpdateOptionPage(page) {}
        int Apply() override;
    };

    ColorPage(UINT captionId, OnUpdateOptionPage** update);
    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    std::array<CColourPicker, 6> pickers_;
    std::array<COLORREF, 6> colours_;
    OnUpdate update_;
};

// Restores a picker's built-in first and last popup entries.
void ShowStandardColourEntries(CColourPicker& picker);
// The colour a key takes from a picker: its built-in colour when the choice was "Automatic", which
// the views could not draw.
COLORREF AutomaticAs(COLORREF chosen, COLORREF builtIn);
