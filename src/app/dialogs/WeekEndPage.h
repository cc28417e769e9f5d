#pragma once

#include "app/dialogs/OnUpdateOptionPage.h"
#include "platform/mfc/CPropertyPage.h"

#include <array>

// The options page "Weekend": whether activities keep off weekends and special days, and which
// weekdays are the weekend.
class WeekEndPage : public CPropertyPage
{
public:
    static constexpr UINT TemplateId = 331;
    static constexpr int HasWeekEndId = 1441;
    // Monday's box; the other days follow.
    static constexpr int MondayId = 1442;

    class OnUpdate : public OnUpdateOptionPage
    {
    public:
        explicit OnUpdate(WeekEndPage* page) : OnUpdateOptionPage(page) {}
        int Apply() override;
    };

    WeekEndPage(UINT captionId, OnUpdateOptionPage** update);
    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnChange(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    int WeekProfile() const;

    int hasWeekEnd_;
    std::array<int, 7> days_{}; // Monday first: 1 for a day off
    OnUpdate update_;
};
