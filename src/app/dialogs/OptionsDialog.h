#pragma once

#include "app/dialogs/OnUpdateOptionPageContext.h"
#include "platform/mfc/CDialog.h"

#include <array>
#include <memory>

class OnUpdateOptionPage;
class PropertyPageSheet;

// The dialog "Options": the settings and the special days on seven pages. OK has each page check and
// store its values in page order; the first page that refuses keeps the dialog open.
class OptionsDialog : public CDialog, public OnUpdateOptionPageContext
{
public:
    static constexpr UINT TemplateId = 247;
    static constexpr int PlaceholderId = 1021;
    static constexpr int HelpId = 57670;
    static constexpr int PageCount = 7;

    explicit OptionsDialog(CWnd* parent = nullptr);
    ~OptionsDialog() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OptionChanged() override;
    PropertyPageSheet& GetSheet() { return *sheet_; }

    // The help topic of each page, in page order.
    static int HelpTopic(int page);

protected:
    void OnHelp();
    DECLARE_MESSAGE_MAP()

private:
    void RememberActivePage();

    std::unique_ptr<PropertyPageSheet> sheet_;
    std::array<OnUpdateOptionPage*, PageCount> updates_{}; // each lives in its page
};

// Runs the options dialog modally.
void ShowOptionsDialog();
