#pragma once

#include "platform/mfc/CDialog.h"

// The buttons of a dialog that lists template headers: New, Edit, Delete and Open, the last three
// only while a row is selected, and Help.
class TemplateRegisterButtons : public CDialog
{
public:
    static constexpr int TitleHeaderId = 1587;
    static constexpr int ListId = 1017;
    static constexpr int NewId = 1008;
    static constexpr int EditId = 1016;
    static constexpr int DeleteId = 1009;
    static constexpr int OpenId = 1231;
    static constexpr int HelpId = 57670;

    virtual void OnNew() = 0;
    virtual void OnEdit() = 0;
    virtual void OnDelete() = 0;
    virtual void OnOpen() = 0;

protected:
    TemplateRegisterButtons(const DialogTemplate* dialogTemplate, CWnd* parent, DWORD helpTopic);

    virtual bool HasSelection() = 0;
    void UpdateButtons();
    void OnSelectionChange();
    void OnHelp();
    DECLARE_MESSAGE_MAP()

private:
    DWORD helpTopic_;
};
