#pragma once

#include "app/FloatingDialog.h"
#include "catalogues/CatalogueEditorFold.h"
#include "catalogues/schedules/WorkHourHandle.h"
#include "catalogues/schedules/WorkHourListBox.h"
#include "catalogues/schedules/WorkHourOffDutyCallBack.h"
#include "catalogues/schedules/WorkHourProfileListBox.h"
#include "controls/TimeEditCtrl.h"
#include "core/events/EventSubscriber.h"
#include "core/time/TimeSpan.h"
#include "platform/mfc/CDialog.h"
#include "platform/win/controls/ControlStyles.h"

#include <memory>
#include <string>
#include <vector>

class ExpandWorkHourCataloqueEvent;

// The schedule catalogue: the floating window in which the user keeps the work-hour profiles. It
// opens collapsed (the profile list only, the source of profile drags) and expands to edit one
// profile; edits stay in the window until Submit stores them.
class DialogWorkHourCataloque : public CDialog,
                                public FloatingDialog,
                                public EventSubscriber,
                                public WorkHourListBox::Context,
                                public WorkHourOffDutyCallBack::Catalogue
{
public:
    static constexpr UINT TemplateId = 373;
    static constexpr int NewId = 1008;
    static constexpr int EditId = 1016;
    static constexpr int DeleteId = 1009;
    static constexpr int TitleId = 1587;
    static constexpr int FromId = 1067;
    static constexpr int ToId = 1068;
    static constexpr int BreakId = 1570;
    static constexpr int OffId = 1689;
    static constexpr int DayHoursId = 1688;
    static constexpr int TotalId = 1690;
    static constexpr int CollapseId = 1733;
    static constexpr int SubmitId = 1676;
    static constexpr int ResetId = 1677;
    static constexpr int HelpId = 57670;
    static constexpr int BottomLineId = 1685;
    static constexpr int EditorLineId = 1684;

    // Creates and shows the window, beside the request's anchor when it names a side.
    DialogWorkHourCataloque(FloatingDialogServerBase* server, const FloatingDialogRequest& request);
    ~DialogWorkHourCataloque() override;

    void ActivateDialog(const FloatingDialogRequest& request) override;
    void CloseDialog() override;
    void DayChanged() override;
    void OffToggled(WorkHourHandle* row) override;

    void OnProfileSelected();
    void OnNew();
    void OnEdit();
    void OnDelete();
    void OnSubmit();
    void OnReset();
    void OnCollapse();
    void OnHelp();
    void Expand();
    void Collapse();

    int IsExpanded() const { return fold_.IsExpanded(); }
    int IsModified() const { return modified_; }
    WorkHourProfile* GetCurrent() const { return current_; }
    WorkHourProfileListBox& GetProfileList() { return profiles_; }
    WorkHourListBox& GetDayList() { return days_; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    void OnCancel() override;
    void OnOK() override;
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    void OnTitleChanged();
    void OnDaySelected();
    void OnDayFieldChanged();
    void OnExpandEvent(ExpandWorkHourCataloqueEvent* event);

    // Writes the fields to the controls; the controls' change notifications are not handled then.
    void ShowFields();
    // Reads the controls into the fields without the time validation; false when that failed.
    bool PullFields();
    void UpdateControls();
    void ShowHours();
    void DiscardEdit();
    void Load(WorkHourProfile* profile);
    void EmptyDays();
    bool IsListed(const WorkHourProfile* profile);
    int WeekTotal() const;
    void PlaceBeside(const FloatingDialogRequest& request);
    // A day that ends before it starts or whose break is longer than the day, or none.
    WorkHourHandle* FindImpossibleDay(std::string* message);
    bool Store(WorkHourProfile& profile, bool listed);

    WorkHourProfileListBox profiles_;
    TimeEditCtrl from_;
    TimeEditCtrl to_;
    TimeEditCtrl break_;
    TimeEditCtrl dayHours_;
    TimeEditCtrl total_;
    WorkHourListBox days_;
    std::vector<std::unique_ptr<WorkHourHandle>> rows_;
    WorkHourProfile* current_ = nullptr;
    // The current profile while it is new and not yet submitted.
    std::unique_ptr<WorkHourProfile> unsubmitted_;
    std::string title_;
    TimeSpan fromValue_;
    TimeSpan toValue_;
    TimeSpan breakValue_;
    int off_ = 0;
    int liveExchange_ = 0;
    int modified_ = 0;
    int valid_ = 1;
    int showing_ = 0;
    CatalogueEditorFold fold_{BottomLineId, {static_cast<int>(IDCANCEL), HelpId}};
};
