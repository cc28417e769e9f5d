/*
 * Edits the special dates grouped by year, with one year's dates in the list box at a time.
 * LoadYears fills years_ from the manager; ShowYear puts copies of one year's dates into shown_
 * and the box, and TakeBackShownDates moves them back before another year is shown or the dates
 * are stored. While a year is on display, shown_ holds its current state and the entry in years_
 * is out of date. The box holds plain pointers into shown_, so rows must leave the box before
 * their dates are destroyed. Apply passes the dates of all years to the manager as one list.
 */
#include "app/dialogs/SpecialDayPage.h"

#include "app/dialogs/OptionPageStyles.h"
#include "controls/ObjectListBoxColumn.h"
#include "core/time/DateTexts.h"
#include "core/time/SpecialDayManager.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/base/WaitCursor.h"
#include "platform/win/controls/CommonControlStyles.h"
#include "platform/win/controls/CommonControls.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/Window.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

namespace
{
using namespace OptionPageStyles;
using Ids = SpecialDayPage;

const DialogTemplate specialDays{
    Page,
    "Special days",
    0,
    0,
    345,
    140,
    "MS Sans Serif",
    8,
    {{-1, "STATIC",
      "Register dates that is not\nworkingdays, as Easter f.ex..\n\nDates must be entered for\nevery year "
      "seperately.",
      Label, 130, 7, 110, 48},
     {-1, "STATIC", "Year", Label, 7, 9, 30, 8},
     {Ids::YearId, "EDIT", "", Number | WS_GROUP, 40, 7, 40, 12},
     {Ids::SpinId, UPDOWN_CLASS, "", WS_VISIBLE | UDS_ARROWKEYS | UDS_SETBUDDYINT | UDS_ALIGNRIGHT, 80, 7, 10,
      12},
     {Ids::DateId, "BUTTON", "", Picker, 7, 25, 90, 14},
     {Ids::ListId, "LISTBOX", "",
      Tab | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 7, 43, 90, 90},
     {Ids::NewId, "BUTTON", "&New", Push, 130, 70, 50, 14},
     {Ids::DeleteId, "BUTTON", "&Delete", Push, 130, 88, 50, 14},
     {Ids::SortId, "BUTTON", "&Sort", Push, 130, 106, 50, 14}}};

void WriteDate(ZQDate* date, char* buffer, int size)
{
    if (date) FormatShortDate(*date, buffer, size);
}

ZQDate Today()
{
    return Time::Today();
}
} // namespace

SpecialDayPage::DateBox::DateBox(CWnd* owner) : ObjectListBox<ZQDate>(owner, ListId)
{
    AppendColumn(new ObjectListBoxColumn<ZQDate>(DateId, Representation<ZQDate>(WriteDate),
                                                 DT_LEFT | DT_SINGLELINE | DT_NOPREFIX));
}

SpecialDayPage::SpecialDayPage(UINT captionId, OnUpdateOptionPage** update)
    : CPropertyPage(RegisteredPage(SpecialDayPage::TemplateId, specialDays), captionId), dateField_(this),
      list_(this), currentDate_(Today()), update_(this)
{
    // Needs no window: it fills only the map, and rows appear when OnInitDialog sets the year.
    LoadYears();
    *update = &update_;
}

// The rows refer to dates the page owns; the box forgets them before they go.
SpecialDayPage::~SpecialDayPage()
{
    if (list_.GetSafeHwnd()) list_.Clear();
}

// clang-format off
BEGIN_MESSAGE_MAP(SpecialDayPage, CPropertyPage)
    ON_EN_CHANGE(SpecialDayPage::YearId, OnYearChanged)
    ON_LBN_SELCHANGE(SpecialDayPage::ListId, OnSelectionChanged)
    ON_BN_CLICKED(SpecialDayPage::NewId, OnNew)
    ON_BN_CLICKED(SpecialDayPage::DeleteId, OnDelete)
    ON_BN_CLICKED(SpecialDayPage::SortId, OnSort)
END_MESSAGE_MAP()
// clang-format on

void SpecialDayPage::LoadYears()
{
    // A date's year picks its list, and the map creates a missing year on first use.
    for (const Time& date : GetSpecialDayManager().GetSpecialDates())
        years_[date.Year()].push_back(std::make_unique<ZQDate>(date));
}

BOOL SpecialDayPage::OnInitDialog()
{
    const BOOL result = CPropertyPage::OnInitDialog();
    // From here on OnYearChanged reacts; while spin_ is null it ignores changes of the year field.
    spin_ = GetDlgItem(SpinId);
    ::SendMessage(spin_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(GetDlgItem(YearId)), 0);
    ::SendMessage(spin_, UDM_SETRANGE32, FirstYear, LastYear);
    // Writing the position into the year field shows that year.
    ::SendMessage(spin_, UDM_SETPOS32, 0, Today().Year());
    update_.SetInitialized();
    return result;
}

void SpecialDayPage::DoDataExchange(CDataExchange* exchange)
{
    CPropertyPage::DoDataExchange(exchange);
    DDX_Control(exchange, DateId, dateField_);
    DDX_Control(exchange, ListId, list_);
    if (exchange->m_bSaveAndValidate) {
        Time chosen;
        currentDate_ = dateField_.GetTime(chosen);
    } else {
        dateField_.SetTime(currentDate_);
    }
}

void SpecialDayPage::OnYearChanged()
{
    // changingYear_ stops the nested call that arises when setting the spin position below
    // rewrites the year field.
    if (changingYear_ || !spin_) return;
    TakeBackShownDates();
    // A typed text that is no year of the range leaves the year as it was.
    char text[16] = {};
    ::GetWindowText(GetDlgItem(YearId), text, sizeof text);
    char* end = nullptr;
    // The whole text must be a number within the range. While 2024 is being typed, 20 is below
    // 1990 and is passed over; 2024 is accepted.
    const long typed = std::strtol(text, &end, 10);
    if (end != text && *end == '\0' && typed >= FirstYear && typed <= LastYear) {
        changingYear_ = true;
        // The arrows go on from the typed year; the field already shows it.
        const int position = static_cast<int>(::SendMessage(spin_, UDM_GETPOS32, 0, 0));
        if (position != typed) ::SendMessage(spin_, UDM_SETPOS32, 0, typed);
        changingYear_ = false;
    }
    // Always redisplays, even after refused text, because the rows were already taken out of the
    // box above.
    ShowYear(static_cast<int>(::SendMessage(spin_, UDM_GETPOS32, 0, 0)));
    UpdateButtons();
}

void SpecialDayPage::TakeBackShownDates()
{
    // Without an entry for the current year the shown dates are discarded. On the first call
    // currentYear_ is 0 and no rows exist, so nothing is lost; later ShowYear has created the
    // entry.
    auto year = years_.find(currentYear_);
    if (year != years_.end()) {
        // The old dates are replaced, not merged, so deletions and edits made in the box carry
        // over.
        year->second.clear();
        for (int row = 0; row < list_.GetRowCount(); ++row) {
            ZQDate* date = list_.At(row);
            auto owned =
                std::find_if(shown_.begin(), shown_.end(), [date](const auto& d) { return d.get() == date; });
            // Moving the pointer out leaves a null in shown_, which the final clear removes. The
            // date itself keeps its address, so the row stays valid until the box is cleared.
            if (owned != shown_.end()) year->second.push_back(std::move(*owned));
        }
    }
    list_.Clear();
    shown_.clear();
}

void SpecialDayPage::AddRow(std::unique_ptr<ZQDate> date)
{
    // Growing shown_ moves only the owning pointers, never the dates, so addresses held by earlier
    // rows stay good.
    list_.AddObject(date.get());
    shown_.push_back(std::move(date));
}

void SpecialDayPage::ShowYear(int year)
{
    // Must be set with the rows, since TakeBackShownDates files them under this year.
    currentYear_ = year;
    for (const auto& date : years_[year])
        AddRow(std::make_unique<ZQDate>(*date));
    if (list_.GetRowCount() > 0) {
        list_.SelectAt(0);
        OnSelectionChanged();
    }
}

void SpecialDayPage::OnSelectionChanged()
{
    // With no row selected, the date field keeps its value and only the buttons are refreshed.
    if (ZQDate* selected = list_.GetSelected()) {
        currentDate_ = *selected;
        dateField_.SetTime(currentDate_);
    }
    UpdateButtons();
}

void SpecialDayPage::OnDateChanged(CYMDSelector*)
{
    Time chosen;
    currentDate_ = dateField_.GetTime(chosen);
    // The selected row's date is overwritten in place, so the box needs only a repaint. The row
    // stays under the shown year even if the new date lies in another one.
    if (ZQDate* selected = list_.GetSelected()) {
        *selected = currentDate_;
        list_.InvalidateBox();
    }
    NotifyOptionPageChanged(&update_);
}

void SpecialDayPage::OnNew()
{
    // Starts as a copy of the current date, so pressing New twice gives two equal rows; sorting or
    // storing drops the second.
    auto date = std::make_unique<ZQDate>(currentDate_);
    // Taken before the move, after which date is null.
    ZQDate* added = date.get();
    AddRow(std::move(date));
    list_.Select(added);
    OnSelectionChanged();
    UpdateButtons();
    NotifyOptionPageChanged(&update_);
}

void SpecialDayPage::ShowToday()
{
    currentDate_ = Today();
    dateField_.SetTime(currentDate_);
}

void SpecialDayPage::OnDelete()
{
    ZQDate* selected = list_.GetSelected();
    if (!selected) return;
    // The row goes first, because erasing from shown_ destroys the date it points to.
    list_.Remove(selected);
    std::erase_if(shown_, [selected](const auto& d) { return d.get() == selected; });
    if (list_.GetRowCount() == 0)
        ShowToday();
    else
        OnSelectionChanged();
    UpdateButtons();
    NotifyOptionPageChanged(&update_);
}

void SpecialDayPage::OnSort()
{
    std::vector<const ZQDate*> rows;
    for (int row = 0; row < list_.GetRowCount(); ++row)
        rows.push_back(list_.At(row));
    // Only the box is emptied here; shown_ still owns the dates that rows points to, and must
    // until the copies below are made.
    list_.Clear();
    const std::vector<const ZQDate*> kept = DropDuplicateDates(rows);
    DateList sorted;
    for (const ZQDate* date : kept)
        sorted.push_back(std::make_unique<ZQDate>(*date));
    // Compares the dates, not the pointers, whose order would be arbitrary.
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return *a < *b; });
    shown_.clear();
    // Redrawing is off while the rows are added, so the box is painted once at the end.
    list_.SetRedrawFlag(0);
    for (auto& date : sorted)
        AddRow(std::move(date));
    list_.SetRedrawFlag(1);
    if (list_.GetRowCount() == 0) {
        ShowToday();
    } else {
        list_.SelectAt(0);
        OnSelectionChanged();
    }
    UpdateButtons();
}

// For 5 April, 1 January, 5 April the result is 5 April, 1 January. The returned pointers refer to
// the caller's dates and are valid only as long as those are.
std::vector<const ZQDate*> SpecialDayPage::DropDuplicateDates(const std::vector<const ZQDate*>& dates)
{
    std::vector<const ZQDate*> kept;
    std::set<ZQDate> seen;
    for (const ZQDate* date : dates)
        if (seen.insert(*date).second) kept.push_back(date);
    return kept;
}

void SpecialDayPage::UpdateButtons()
{
    // The date field edits the selected row, so it is enabled only with a selection; New works
    // even on an empty list.
    const BOOL selected = list_.GetSelected() ? TRUE : FALSE;
    dateField_.EnableWindow(selected);
    ::EnableWindow(GetDlgItem(DeleteId), selected);
    ::EnableWindow(GetDlgItem(SortId), list_.GetRowCount() > 0 ? TRUE : FALSE);
    ::EnableWindow(GetDlgItem(NewId), TRUE);
}

void SpecialDayPage::StoreSpecialDays()
{
    // Guarantees the entry that TakeBackShownDates needs to keep the shown rows.
    years_.try_emplace(currentYear_);
    TakeBackShownDates();
    std::vector<const ZQDate*> collected;
    for (const auto& [year, dates] : years_)
        for (const auto& date : dates)
            collected.push_back(date.get());
    std::vector<Time> stored;
    // Duplicates are dropped across all years together, since equal dates may sit under different
    // years.
    for (const ZQDate* date : DropDuplicateDates(collected))
        stored.push_back(*date);
    GetSpecialDayManager().SetSpecialDates(stored);
    // Taking the rows back emptied the box, so the year is shown again for a page that stays open
    // after Apply.
    ShowYear(currentYear_);
}

int SpecialDayPage::OnUpdate::Apply()
{
    if (!IsInitialized()) return 1;
    auto* page = static_cast<SpecialDayPage*>(GetPage());
    if (!page->UpdateData(TRUE)) return 0;
    CWaitCursor wait;
    page->StoreSpecialDays();
    return 1;
}
