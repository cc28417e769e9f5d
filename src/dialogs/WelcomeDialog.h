#pragma once

#include "controls/StaticHeader.h"
#include "platform/mfc/CDialog.h"

// Greets the user after the start and offers two introductions from the help file; closing it stores
// whether it greets again next time.
class WelcomeDialog : public CDialog
{
public:
    static constexpr UINT TemplateId = 339;
    static constexpr int HeadingId = 1507;
    static constexpr int WhatIsId = 1710;
    static constexpr int GettingStartedId = 1711;
    static constexpr int DontShowAgainId = 1512;
    static constexpr int RunId = 1720;
    // Help topics of the two introductions.
    static constexpr DWORD_PTR WhatIsTopic = 1;
    static constexpr DWORD_PTR GettingStartedTopic = 261;

    explicit WelcomeDialog(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnCancel() override;
    void OnRun();
    DECLARE_MESSAGE_MAP()

private:
    StaticHeader heading_;
    int choice_ = 0;
    int dontShowAgain_;
};

// Runs the welcome dialog modally.
void RunWelcomeDialog();
