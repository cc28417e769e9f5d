#pragma once

#include "dialogs/ProjectTemplateListBox.h"
#include "platform/mfc/CDialog.h"

#include <functional>
#include <memory>
#include <vector>

struct ProjectTemplateID;

// Opens the editing window of a template; the dialog's folder cannot reach the windows itself.
using ProjectTemplateOpener = std::function<void(const ProjectTemplateID&)>;

// "Template projects": every template header by title, with New, Edit, Delete and Open. Each
// change is written at once; a write that fails is reported and changes nothing.
class OpenProjectTemplateDialog : public CDialog
{
public:
    static constexpr UINT TemplateId = 229;
    static constexpr int TitleHeaderId = 1587;
    static constexpr int NewId = 1008;
    static constexpr int EditId = 1016;
    static constexpr int DeleteId = 1009;
    static constexpr int OpenId = 1231;
    static constexpr int HelpId = 57670;

    explicit OpenProjectTemplateDialog(ProjectTemplateOpener opener, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

    void OnNew();
    void OnEdit();
    void OnDelete();
    void OnOpen();

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnSelectionChange();
    void OnHelp();
    DECLARE_MESSAGE_MAP()

private:
    void UpdateButtons();

    ProjectTemplateListBox list_;
    std::vector<std::unique_ptr<ProjectTemplateID>> records_;
    ProjectTemplateOpener opener_;
};

// Runs the dialog; its Open hands the chosen template to the opener.
void RunOpenProjectTemplateDialog(const ProjectTemplateOpener& opener);
