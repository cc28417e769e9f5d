/*
 * Ties each option to a control id and to a slot in the page's members, and gives the options
 * dialog an OnUpdate object through which it applies the page without knowing its type.
 */
#pragma once

#include "app/dialogs/OnUpdateOptionPage.h"
#include "controls/CColourPicker.h"
#include "platform/mfc/CPropertyPage.h"

#include <array>

// The options page "Project options": what the project bars show, and their colours.
class ProjectOptionsPage : public CPropertyPage
{
public:
    static constexpr UINT TemplateId = 347;
    // lastActivityIndicator, allocationWarning, noteIndicator, absoluteConstraintIndicator,
    // relativeConstraintWarning, showAssignments.
    static constexpr std::array<int, 6> CheckIds{1524, 1525, 1527, 1528, 1529, 1633};
    static constexpr int AssignmentsColorId = 1551;
    static constexpr int DefaultColorId = 1552;

    // Lives inside the page as update_, so a pointer to it is valid only as long as the page.
    class OnUpdate : public OnUpdateOptionPage
    {
    public:
        explicit OnUpdate(ProjectOptionsPage* page) : OnUpdateOptionPage(page) {}
        int Apply() override;
    };

    ProjectOptionsPage(UINT captionId, OnUpdateOptionPage** update);
    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnChange(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    // Parallel to CheckIds; int rather than bool because DDX_Check exchanges an int.
    std::array<int, 6> flags_;
    COLORREF assignmentsColor_;
    COLORREF defaultColor_;
    CColourPicker assignmentsPicker_;
    CColourPicker defaultPicker_;
    OnUpdate update_;
};
