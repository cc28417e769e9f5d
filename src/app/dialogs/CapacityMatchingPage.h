#pragma once

#include "app/dialogs/OnUpdateOptionPage.h"
#include "platform/mfc/CPropertyPage.h"

// The options page "Work Team Matching": how much of an activity's competence requirements a work
// team must meet before the activity accepts it.
class CapacityMatchingPage : public CPropertyPage
{
public:
    static constexpr UINT TemplateId = 352;
    static constexpr int ThresholdId = 1549;

    class OnUpdate : public OnUpdateOptionPage
    {
    public:
        explicit OnUpdate(CapacityMatchingPage* page) : OnUpdateOptionPage(page) {}
        int Apply() override;
    };

    CapacityMatchingPage(UINT captionId, OnUpdateOptionPage** update);
    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnChange();
    DECLARE_MESSAGE_MAP()

private:
    int threshold_;
    OnUpdate update_;
};
