#pragma once

#include "app/dialogs/OnUpdateOptionPage.h"
#include "app/dialogs/ZQDate.h"
#include "controls/ObjectListBox.h"
#include "dialogs/DateSelector.h"
#include "platform/mfc/CPropertyPage.h"

#include <map>
#include <memory>
#include <vector>

// The options page "Special days": the dates that are not working days although their weekday is,
// edited one year at a time. OK hands the dates of every year to the special day manager.
class SpecialDayPage : public CPropertyPage
{
public:
    static constexpr UINT TemplateId = 336;
    static constexpr int DateId = 1149;
    static constexpr int YearId = 1486;
    static constexpr int SpinId = 1487;
    static constexpr int ListId = 1017;
    static constexpr int NewId = 1008;
    static constexpr int DeleteId = 1009;
    static constexpr int SortId = 1283;
    static constexpr int FirstYear = 1990;
    static constexpr int LastYear = 2100;

    class OnUpdate : public OnUpdateOptionPage
    {
    public:
        explicit OnUpdate(SpecialDayPage* page) : OnUpdateOptionPage(page) {}
        int Apply() override;
    };

    SpecialDayPage(UINT captionId, OnUpdateOptionPage** update);
    ~SpecialDayPage() override;
    BOOL OnInitDialog() override;

    void OnYearChanged();
    void OnSelectionChanged();
    // The user chose a date in the date field.
    void OnDateChanged(CYMDSelector* field);
    void OnNew();
    void OnDelete();
    void OnSort();

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    DECLARE_MESSAGE_MAP()

private:
    using DateList = std::vector<std::unique_ptr<ZQDate>>;

    // The list box of the shown year's dates; its drag hooks stay the box's do-nothing ones.
    class DateBox : public ObjectListBox<ZQDate>
    {
    public:
        explicit DateBox(CWnd* owner);
    };

    void LoadYears();
    void ShowYear(int year);
    void UpdateButtons();
    void StoreSpecialDays();
    // Keeps the first of equal dates, in their order.
    static std::vector<const ZQDate*> DropDuplicateDates(const std::vector<const ZQDate*>& dates);
    // Moves the shown rows' dates, in row order, into the list of the current year, and empties the box.
    void TakeBackShownDates();
    void AddRow(std::unique_ptr<ZQDate> date);
    void ShowToday();

    DateSelector<SpecialDayPage> dateField_;
    DateBox list_;
    HWND spin_ = nullptr;
    ZQDate currentDate_;
    int currentYear_ = 0;
    std::map<int, DateList> years_;
    // The dates of the shown rows; the rows refer to them.
    DateList shown_;
    bool changingYear_ = false;
    OnUpdate update_;
};
