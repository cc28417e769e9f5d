#pragma once

#include "app/FloatingDialog.h"
#include "catalogues/CatalogueEditorFold.h"
#include "catalogues/competences/CompetenceListBox.h"
#include "core/events/EventSubscriber.h"
#include "core/framework/SimpleString.h"
#include "platform/mfc/CDialog.h"
#include "platform/win/controls/ControlStyles.h"

class ExpandCompetenceCataloqueEvent;
class Qualification;

// "Competence Catalogue" (template 372): the floating window where the competences are kept. It
// opens collapsed, showing the list with New, Edit and Delete, and expands to the editor of one
// competence (text, abbreviation, Submit, Reset, Collapse). An edit is buffered until Submit;
// switching the selection drops it. It writes table Qualification and the competence list only,
// each write checked: a failed one is told to the user and leaves the list as it was. It exists
// at most once, through its server, and deletes itself with its window.
class DialogCompetenceCataloque : public CDialog, public FloatingDialog, public EventSubscriber
{
public:
    static constexpr UINT TemplateId = 372;
    static constexpr int ListId = CompetenceListBox::ControlId;
    static constexpr int NewId = 1008;
    static constexpr int EditId = 1016;
    static constexpr int DeleteId = 1009;
    static constexpr int TextId = 1063;
    static constexpr int AbbreviationId = 1019;
    static constexpr int SubmitId = 1676;
    static constexpr int ResetId = 1677;
    static constexpr int CollapseId = 1733;
    static constexpr int HelpId = 57670;
    static constexpr int HorizontalSeparatorId = 1685;
    static constexpr int VerticalSeparatorId = 1684;
    static constexpr int TextHeaderId = CompetenceListBox::TextHeaderId;
    static constexpr int AbbreviationHeaderId = CompetenceListBox::AbbreviationHeaderId;
    static constexpr int TextLimit = 50;

    // Creates and shows the window, beside the request's anchor when it names a side.
    DialogCompetenceCataloque(FloatingDialogServerBase* server, const FloatingDialogRequest& request);
    ~DialogCompetenceCataloque() override;

    // The open window: collapsed and beside the anchor when the request names a side, else as it is.
    void ActivateDialog(const FloatingDialogRequest& request) override;
    void CloseDialog() override;

    BOOL OnInitDialog() override;
    void PostNcDestroy() override;

    void Expand();
    void Collapse();
    void CompetenceSelected();
    void Edit();
    void New();
    void Submit();
    void Reset();
    void Delete();

    CompetenceListBox& GetList() { return list_; }
    Qualification* GetCurrent() const { return current_; }
    int IsExpanded() const { return fold_.IsExpanded(); }
    int IsModified() const { return modified_; }
    int IsValid() const { return valid_; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnOK() override { Submit(); }
    void OnCancel() override;
    void OnTextChanged();
    void OnHelp();
    void OnExpandEvent(ExpandCompetenceCataloqueEvent*) { Expand(); }
    DECLARE_MESSAGE_MAP()

private:
    void UpdateControls();
    void DiscardEdit();
    // The buffers into the edits, without counting as typing.
    void ShowBuffers();
    void TakeCurrentIntoBuffers();
    // The window's width and height change; the separator and the Close and Help buttons follow.
    void PlaceBeside(const FloatingDialogRequest& request);
    // A competence of the catalogue, not a new one.
    static bool IsListed(const Qualification* competence);

    CompetenceListBox list_;
    SimpleString abbreviation_;
    SimpleString text_;
    int valid_ = 1;
    int modified_ = 0;
    Qualification* current_ = nullptr; // a listed one, or a new one owned until Submit
    int showing_ = 0;
    CatalogueEditorFold fold_{HorizontalSeparatorId, {static_cast<int>(IDCANCEL), HelpId}};
};
