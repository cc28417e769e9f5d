#pragma once

#include "app/FloatingDialog.h"
#include "catalogues/CatalogueEditorFold.h"
#include "catalogues/duties/DutyTypeListBox.h"
#include "controls/TimeEditCtrl.h"
#include "core/events/EventSubscriber.h"
#include "core/time/TimeSpan.h"
#include "interaction/stamping/ProtocolSubscriber.h"
#include "platform/mfc/CButton.h"
#include "platform/mfc/CDialog.h"
#include "platform/win/controls/ControlStyles.h"
#include "views/planview/VagtStamperSource.h"

#include <string>

class VagtStamperModeEvent;
class VagtType;

// "Duty types" (template 205): the floating window where the duty types are kept and from which
// they are put into the duty plan. It opens collapsed, showing the list, the stamp and pen check
// boxes and New, Edit and Delete, and expands to the editor of one duty type (title, from, to,
// break; the net working time follows). An edit is buffered until Submit; a new selection drops
// it. Each change is written straight to table DutyType, each write checked: a failed one is told
// and leaves the list, the catalogue and the duty type as they were. Stamping and the pen end when
// the window closes. It exists at most once, through its server, and deletes itself with its window.
class DialogDutyTypeCataloque : public CDialog,
                                public FloatingDialog,
                                public EventSubscriber,
                                public ProtocolSubscriber
{
public:
    static constexpr UINT TemplateId = 205;
    static constexpr int ListId = DutyTypeListBox::ControlId;
    static constexpr int StampId = 1325;
    static constexpr int PenId = 1440;
    static constexpr int NewId = 1008;
    static constexpr int EditId = 1016;
    static constexpr int DeleteId = 1009;
    static constexpr int TitleId = 1587;
    static constexpr int FromId = 1067;
    static constexpr int ToId = 1068;
    static constexpr int BreakId = 1570;
    static constexpr int NettoId = 1688;
    static constexpr int SubmitId = 1676;
    static constexpr int ResetId = 1677;
    static constexpr int CollapseId = 1733;
    static constexpr int HelpId = 57670;
    static constexpr int VerticalSeparatorId = 1684;
    static constexpr int HorizontalSeparatorId = 1685;
    static constexpr int TitleLimit = 50;
    static constexpr int ExpandedHelpTopic = 98;
    static constexpr int CollapsedHelpTopic = 168;

    // Creates and shows the window, collapsed; the request's anchor is not used.
    DialogDutyTypeCataloque(FloatingDialogServerBase* server, const FloatingDialogRequest& request);
    ~DialogDutyTypeCataloque() override;

    // The open window comes to the top; the request is not used.
    void ActivateDialog(const FloatingDialogRequest& request) override;
    void CloseDialog() override;

    BOOL OnInitDialog() override;
    void PostNcDestroy() override;

    void ProtocolStarted() override;
    void ProtocolEnded() override;

    void OnListSelChange();
    void OnStampClicked();
    void OnPenClicked();
    void OnNew();
    void OnEdit();
    void OnDelete();
    void OnSubmit();
    void OnReset();
    void Expand();
    void Collapse();

    DutyTypeListBox& GetList() { return list_; }
    VagtStamperSource& GetStamperSource() { return stamperSource_; }
    VagtType* GetEditedType() const { return edited_; }
    int IsExpanded() const { return fold_.IsExpanded(); }
    int IsModified() const { return modified_; }
    int ExchangeSucceeded() const { return exchangeSucceeded_; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnOK() override {}
    void OnCancel() override;
    void OnEditChange();
    void OnHelp();
    void OnStamperMode(VagtStamperModeEvent* event);
    DECLARE_MESSAGE_MAP()

private:
    void UpdateControls();
    void DiscardEdit();
    void LoadEditor(const VagtType& dutyType);
    void ClearEditor();
    // The members into the controls, without counting as typing.
    void ShowMembers();
    void ShowNetto(int minutes);
    // A duty type that stamping, the pen or a stored duty uses is kept.
    bool IsInUse(const VagtType& dutyType);
    // The times make a duty: it ends after it starts and its break fits in it; else a message.
    bool CheckTimes();
    bool IsChecked(const CButton& button) const { return button.GetCheck() != 0; }

    DutyTypeListBox list_;
    CButton stamp_;
    CButton pen_;
    TimeEditCtrl fromEdit_;
    TimeEditCtrl toEdit_;
    TimeEditCtrl breakEdit_;
    TimeEditCtrl nettoEdit_;
    VagtStamperSource stamperSource_;
    std::string title_;
    TimeSpan from_;
    TimeSpan to_;
    TimeSpan break_;
    int exchangeSucceeded_ = 1;
    int modified_ = 0;
    int skipTitleCheck_ = 0;
    VagtType* edited_ = nullptr; // a listed one, or a new one owned until Submit
    int showing_ = 0;
    CatalogueEditorFold fold_{HorizontalSeparatorId, {static_cast<int>(IDCANCEL), HelpId}};
};
