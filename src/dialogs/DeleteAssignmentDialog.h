#pragma once

#include "controls/ObjectListBox.h"
#include "core/framework/ModelForward.h"
#include "platform/mfc/CDialog.h"

#include <vector>

// "Delete assignment" (template 345): picks the one employee whose assignments in an activity go.
// It opens with its top-left corner at the mouse pointer; "Delete" is offered only while an
// employee is selected, and the selection is written into the caller's pointer at once.
class DeleteAssignmentDialog : public CDialog
{
public:
    static constexpr UINT TemplateId = 345;
    static constexpr int ListId = 1017;
    static constexpr int HelpId = 57670;

    DeleteAssignmentDialog(const std::vector<Resource*>& employees, Resource*& chosen,
                           CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    ObjectListBox<Resource>& GetList() { return list_; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnSelectionChanged();
    void OnHelp();
    DECLARE_MESSAGE_MAP()

private:
    ObjectListBox<Resource> list_;
    const std::vector<Resource*>* employees_; // the caller's
    Resource** chosen_;                       // the caller's
};

// Runs the dialog on the employees; 1 when it ended with "Delete", and then chosen is the
// selected employee.
int ChooseAssignmentResource(const std::vector<Resource*>& employees, Resource*& chosen);
