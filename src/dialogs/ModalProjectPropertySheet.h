#pragma once

#include "dialogs/ProjectPropertySheet.h"

// The sheet on a project that is not yet in the plan: OK writes the values into it and nothing
// else; Cancel leaves it untouched.
class ModalProjectPropertySheet : public ProjectPropertySheet
{
public:
    explicit ModalProjectPropertySheet(Project<Time>* project, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
};

// 1 when the user left the sheet with OK; the values are then in the project.
int RunModalProjectPropertySheet(Project<Time>* project);
