#pragma once

#include "dialogs/ProjectTemplateListBox.h"
#include "dialogs/TemplateRegisterDialog.h"

struct ProjectTemplateID;

// Opens the editing window of a template; the dialog's folder cannot reach the windows itself.
using ProjectTemplateOpener = std::function<void(const ProjectTemplateID&)>;

// "Template projects": every template header by title, with New, Edit, Delete and Open. Each
// change is written at once; a write that fails is reported and changes nothing.
class OpenProjectTemplateDialog
    : public TemplateRegisterDialog<ProjectTemplateID, ProjectTemplateListBox>
{
public:
    static constexpr UINT TemplateId = 229;

    explicit OpenProjectTemplateDialog(ProjectTemplateOpener opener, CWnd* parent = nullptr);

protected:
    void LoadRecords(std::vector<std::unique_ptr<ProjectTemplateID>>& records) override;
    bool EditRecord(ProjectTemplateID& record) override;
    int InsertRecord(ProjectTemplateID& record) override;
    int UpdateRecord(const ProjectTemplateID& record) override;
    int DeleteRecord(const ProjectTemplateID& record) override;
};

// Runs the dialog; its Open hands the chosen template to the opener.
void RunOpenProjectTemplateDialog(const ProjectTemplateOpener& opener);
