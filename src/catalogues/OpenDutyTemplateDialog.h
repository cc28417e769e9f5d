#pragma once

#include "catalogues/DutyTemplateListBox.h"
#include "platform/mfc/CDialog.h"

#include <functional>
#include <memory>
#include <vector>

struct DutyTemplateID;

// Opens the editing window of a duty template.
using DutyTemplateOpener = std::function<void(const DutyTemplateID&)>;

// "Duty Templates": every duty template header with its first and last day, with New, Edit,
// Delete and Open. Each change is written at once; a write that fails is reported and changes
// nothing. A template shown in a window cannot be deleted.
class OpenDutyTemplateDialog : public CDialog
{
public:
    static constexpr UINT TemplateId = 361;
    static constexpr int TitleHeaderId = 1587;
    static constexpr int FromHeaderId = 1067;
    static constexpr int ToHeaderId = 1068;
    static constexpr int NewId = 1008;
    static constexpr int EditId = 1016;
    static constexpr int DeleteId = 1009;
    static constexpr int OpenId = 1231;
    static constexpr int HelpId = 57670;

    explicit OpenDutyTemplateDialog(DutyTemplateOpener opener, CWnd* parent = nullptr);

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

    DutyTemplateListBox list_;
    std::vector<std::unique_ptr<DutyTemplateID>> records_;
    DutyTemplateOpener opener_;
};
