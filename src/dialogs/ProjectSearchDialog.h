#pragma once

#include "controls/ObjectListBox.h"
#include "db/projects/SearchProjectBroker.h"
#include "platform/mfc/CDialog.h"

#include <memory>

// "Search" (template 355): finds the stored plan projects whose short title or title contains a
// text, and answers the one the user picks. It searches the database, not the open plan.
class ProjectSearchDialog : public CDialog
{
public:
    static constexpr UINT TemplateId = 355;
    static constexpr int TextId = 1063;
    static constexpr int SearchId = 1609;
    static constexpr int ListId = 1017;
    static constexpr int HelpId = 57670;
    static constexpr int ShortTitleHeaderId = 1618;
    static constexpr int TitleHeaderId = 1619;

    explicit ProjectSearchDialog(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The confirmed candidate, handed over; none before a confirm or when none was selected.
    std::unique_ptr<ProjectCandidate> TakeSelected();

    ObjectListBox<ProjectCandidate>& GetList() { return list_; }

protected:
    void OnTextChanged();
    void OnSearch();
    void OnSelectionChanged();
    void OnDoubleClicked();
    void OnHelp();
    DECLARE_MESSAGE_MAP()

private:
    void Discard();

    ObjectListBox<ProjectCandidate> list_;
    ProjectCandidateList candidates_;
    ProjectCandidate* selected_ = nullptr; // one of the candidates
    std::unique_ptr<ProjectCandidate> confirmed_;
};

// Runs the search; the chosen candidate, or none when the user closed it.
std::unique_ptr<ProjectCandidate> RunProjectSearch();
