#pragma once

#include "../../graphics/MenuAnswer.h"
#include "../PlanDatabase.h"
#include "DialogScript.h"
#include "SaveLog.h"

#include "app/dialogs/PlanListBox.h"
#include "core/plan/PlanID.h"
#include "core/plan/PlanIDMap.h"
#include "core/time/DateTexts.h"
#include "db/plan/PlanRegister.h"
#include "dialogs/CYMDSelector.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace plan_dialogs
{
constexpr int NewButton = 1008, EditButton = 1016, DeleteButton = 1009, OpenButton = 1231, CloseButton = 2;
constexpr int TitleField = 1063, FromButton = 1067, ToButton = 1068;
constexpr int DayField = 1001, MonthField = 1002, YearField = 1003;

// The text a date field shows for the day: "March 5, 2006".
inline std::string FieldDate(const Time& day)
{
    static const char* const months[] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
    int d = 1, m = 1, y = 1980;
    day.GetDate(d, m, y);
    return FormatDate(d, months[m - 1], y);
}

inline std::string ShortDate(const Time& day)
{
    char text[64];
    return FormatShortDate(day, text, sizeof text);
}

inline bool Enabled(HWND dialog, int id)
{
    return IsWindowEnabled(GetDlgItem(dialog, id)) != 0;
}

inline std::string ItemText(HWND dialog, int id)
{
    return DialogScript::Text(GetDlgItem(dialog, id));
}

inline PlanListBox* List(HWND dialog)
{
    return dynamic_cast<PlanListBox*>(CWnd::FromHandlePermanent(GetDlgItem(dialog, PlanListBox::ControlId)));
}

inline POINT RowMiddle(HWND dialog, int row)
{
    RECT r{};
    SendMessage(GetDlgItem(dialog, PlanListBox::ControlId), LB_GETITEMRECT, static_cast<WPARAM>(row),
                reinterpret_cast<LPARAM>(&r));
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

inline void ClickRow(HWND dialog, int row)
{
    DialogScript::ClickAt(GetDlgItem(dialog, PlanListBox::ControlId), RowMiddle(dialog, row));
}

// The names of the list's rows, top to bottom.
inline std::vector<std::string> RowNames(HWND dialog)
{
    std::vector<std::string> names;
    PlanListBox* list = List(dialog);
    for (int i = 0; list && i < list->GetRowCount(); ++i)
        names.emplace_back(list->At(i)->name.Chars());
    return names;
}

using menu_answer::MenuAnswer;

// A fresh database whose table Plan holds the rows a test stores, read into the plan records as
// the document reads them when it starts.
class PlanDialogsTest : public PlanDatabaseTest
{
protected:
    void SetUp() override
    {
        PlanDatabaseTest::SetUp();
        LoadPlanIDs();
    }
    void TearDown() override
    {
        PlanDatabaseTest::TearDown();
        GetPlanIDMap().DeleteAll();
    }

    // A row of table Plan from the first day to the day after the last; the records are read again.
    static void Store(int id, const char* name, const Time& first, const Time& end)
    {
        RunSql("INSERT INTO Plan (id, tekst, fra, til, changed, changed_from, changed_to) VALUES (" +
               std::to_string(id) + ", '" + name + "', '" + Stamp(first) + "', '" + Stamp(end) +
               "', 0, '1980-01-01 00:00:00', '2100-01-01 00:00:00')");
        LoadPlanIDs();
    }
    static std::string Stamp(const Time& t)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d 00:00:00", t.Year(), t.Month(), t.Day());
        return text;
    }
    // Every row of table Plan: id|name|from|to|changed|changed from|changed to.
    static std::vector<std::string> StoredPlans()
    {
        return TextRows("SELECT id || '|' || tekst || '|' || fra || '|' || til || '|' || changed || '|' || "
                        "changed_from || '|' || changed_to FROM Plan ORDER BY id");
    }
    static Time Today()
    {
        Time today;
        return today.SetToDateOf(Time::Now());
    }
};
} // namespace plan_dialogs
