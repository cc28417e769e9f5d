#pragma once

#include "platform/mfc/CDialog.h"

#include <string>

struct ProjectTemplateID;

// "Edit template project": the title, site and length in weeks of one template header. OK starts
// disabled and comes alive with the first change; it writes the record in memory only.
class EditProjectTemplateDialog : public CDialog
{
public:
    static constexpr UINT TemplateId = 322;
    static constexpr int TitleId = 1587;
    static constexpr int SiteId = 1586;
    static constexpr int WeeksId = 1069;
    static constexpr int HelpId = 57670;

    explicit EditProjectTemplateDialog(ProjectTemplateID& record, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnChange();
    void OnHelp();
    DECLARE_MESSAGE_MAP()

private:
    std::string title_;
    std::string site_;
    int weeks_;
    ProjectTemplateID& record_; // not owned
};

// Runs the editor on the record; 1 when it ended with OK (the record then holds the edit), else 0.
int EditProjectTemplate(ProjectTemplateID& record);
