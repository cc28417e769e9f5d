#pragma once

#include "allocation/ui/TemplateChecked.h"
#include "controls/ObjectListBox.h"
#include "platform/mfc/CDialog.h"

#include <memory>
#include <vector>

struct DutyTemplateID;

// "Use templates": the duty templates that cover the plan period, each with a check box, before
// duties are generated from them. Generate leaves only the checked records in the caller's list
// and stores whether the dialog is shown next time; Cancel changes neither.
class GenerateDialog : public CDialog
{
public:
    static constexpr UINT TemplateId = 246;
    static constexpr int ListId = 1005;
    static constexpr int CheckLabelId = 1103;
    static constexpr int TitleLabelId = 1063;
    static constexpr int FromLabelId = 1067;
    static constexpr int ToLabelId = 1068;
    static constexpr int DoNotDisplayId = 1105;
    static constexpr int HelpId = 57670;

    explicit GenerateDialog(std::vector<DutyTemplateID*>& covering, CWnd* parent = nullptr);
    ~GenerateDialog() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The texts of the columns: the title, the first day and the last day the template covers.
    static void WriteTitle(TemplateChecked* item, char* buffer, int size);
    static void WriteFrom(TemplateChecked* item, char* buffer, int size);
    static void WriteTo(TemplateChecked* item, char* buffer, int size);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnHelp();
    DECLARE_MESSAGE_MAP()

private:
    ObjectListBox<TemplateChecked> list_;
    std::vector<std::unique_ptr<TemplateChecked>> items_;
    std::vector<DutyTemplateID*>& covering_;
    int doNotDisplay_;
};

// Runs the dialog over the covering templates; 1 when it ended with Generate.
int ChooseGenerateTemplates(std::vector<DutyTemplateID*>& covering);
