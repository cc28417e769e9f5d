#pragma once

#include "core/framework/SimpleString.h"
#include "platform/mfc/CBrush.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CEdit.h"

// "Notes" (template 326): the note text of an activity in one multi-line field; New starts a dated
// entry at the top. OK writes the edited text back into the caller's string.
class ProjectActivityNoteDialog : public CDialog
{
public:
    static constexpr UINT TemplateId = 326;
    static constexpr int NoteId = 1016;
    static constexpr int NewId = 1008;
    static constexpr int HelpId = 57670;

    ProjectActivityNoteDialog(SimpleString* text, const char* caption, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnNew();
    void OnHelp();
    // The note reads like a tooltip.
    LRESULT OnCtlColorEdit(WPARAM dc, LPARAM control);
    DECLARE_MESSAGE_MAP()

private:
    CEdit edit_;
    SimpleString* text_; // not owned
    SimpleString caption_;
    CBrush infoBackground_;
};

// Edits the text in place under the caption; 1 when the dialog ended with OK.
int RunNotesDialog(SimpleString& text, const char* caption);
