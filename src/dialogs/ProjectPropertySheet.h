#pragma once

#include "controls/CColourPicker.h"
#include "core/framework/ModelForward.h"
#include "dialogs/ProjectAttributes.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CEdit.h"

// "Edit project" (template 301): short title, title, site, colour, start week and man-days of one
// project. The sheet exchanges its fields with the project; what Apply then does with the change
// is its form's business (the modal one leaves it to its caller, the modeless one records a
// command).
class ProjectPropertySheet : public CDialog
{
public:
    static constexpr UINT TemplateId = 301;
    static constexpr int ShortTitleId = 1618;
    static constexpr int TitleId = 1619;
    static constexpr int SiteId = 1586;
    static constexpr int ColourId = 1362;
    static constexpr int StartWeekId = 1631;
    static constexpr int ManDaysId = 1608;
    static constexpr int UpdateId = 1053;
    static constexpr int HelpId = 57670;
    static constexpr int MaxManDays = 1000000;

    explicit ProjectPropertySheet(Project<Time>* project = nullptr, CWnd* parent = nullptr);

    // Shows the project in the open sheet: caption, fields, focus on the short title. The modified
    // flag stays as it was.
    void SetProject(Project<Time>* project);
    void LoadFromProject();
    // Before the sheet leaves its project: nonzero means go on.
    int QuerySave();
    // Checks the fields and writes them into the project; 1 on success.
    int Apply();

    Project<Time>* GetProject() const { return project_; }
    int IsModified() const { return modified_; }
    int IsValid() const { return valid_; }

    BOOL OnInitDialog() override;

protected:
    virtual void OnProjectLoaded(Project<Time>*) {}
    virtual void OnProjectApplied(Project<Time>*) {}

    void DoDataExchange(CDataExchange* exchange) override;
    void OnFieldChanged();
    LRESULT OnColourChosen(WPARAM, LPARAM);
    LRESULT OnMoved(WPARAM, LPARAM);
    void OnHelp();
    // The fields into the controls, without counting as edits.
    void ShowFields();
    DECLARE_MESSAGE_MAP()

    Project<Time>* project_; // not owned

private:
    CEdit shortTitleEdit_;
    CEdit titleEdit_;
    CColourPicker picker_;
    ProjectAttributes fields_;
    int valid_ = 1;
    int placing_ = 1;
    int modified_ = 0;
    int showing_ = 0;
};
