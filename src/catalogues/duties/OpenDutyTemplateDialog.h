#pragma once

#include "catalogues/duties/DutyTemplateListBox.h"
#include "dialogs/TemplateRegisterDialog.h"

struct DutyTemplateID;

// Opens the editing window of a duty template.
using DutyTemplateOpener = std::function<void(const DutyTemplateID&)>;

// "Duty Templates": every duty template header with its first and last day, with New, Edit,
// Delete and Open. Each change is written at once; a write that fails is reported and changes
// nothing. A template shown in a window cannot be deleted.
class OpenDutyTemplateDialog
    : public TemplateRegisterDialog<DutyTemplateID, DutyTemplateListBox>
{
public:
    static constexpr UINT TemplateId = 361;
    static constexpr int FromHeaderId = 1067;
    static constexpr int ToHeaderId = 1068;

    explicit OpenDutyTemplateDialog(DutyTemplateOpener opener, CWnd* parent = nullptr);

protected:
    void LoadRecords(std::vector<std::unique_ptr<DutyTemplateID>>& records) override;
    void PrepareNew(DutyTemplateID& record) override;
    bool EditRecord(DutyTemplateID& record) override;
    int InsertRecord(DutyTemplateID& record) override;
    int UpdateRecord(const DutyTemplateID& record) override;
    int DeleteRecord(const DutyTemplateID& record) override;
    bool MayDelete(const DutyTemplateID& record) override;
    bool MayOpen() override;
};
