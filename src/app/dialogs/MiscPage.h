#pragma once

#include "app/dialogs/OnUpdateOptionPage.h"
#include "platform/mfc/CPropertyPage.h"

// The options page "Misc": the time unit, the undo depth, two questions the program may ask and
// whether the next start opens the example database.
class MiscPage : public CPropertyPage
{
public:
    static constexpr UINT TemplateId = 248;
    static constexpr int TimeSliceId = 1107;
    static constexpr int UndoLevelId = 1108;
    static constexpr int ShowGenerateDialogId = 1109;
    static constexpr int ShowScheduleWarningId = 1110;
    static constexpr int RunningDemoId = 1111;

    class OnUpdate : public OnUpdateOptionPage
    {
    public:
        explicit OnUpdate(MiscPage* page) : OnUpdateOptionPage(page) {}
        int Apply() override;
    };

    MiscPage(UINT captionId, OnUpdateOptionPage** update);
    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnChange();
    DECLARE_MESSAGE_MAP()

private:
    int timeSlice_;
    int undoLevel_;
    int showGenerateDialog_;
    int showEmployeeScheduleWarning_;
    int runningDemo_;
    OnUpdate update_;
};
