/*
 * Opens the schedule catalogue dialog over a test database and lets a test act on it as a person
 * would. Open() activates the server and returns the dialog, which the other helpers take as their
 * first argument or reach through a list's window handle. Profiles can be added to the table and
 * the in-memory list together. Mouse and keyboard helpers end by running the pending messages, so
 * their effects can be read as soon as they return. Results are read from the table by SQL, and
 * from the dialog through its columns and fields.
 */
#pragma once

#include "DialogScript.h"
#include "PlanDatabase.h"

#include "app/FloatingDialogServerBase.h"
#include "catalogues/CatalogueWindows.h"
#include "catalogues/schedules/DialogWorkHourCataloque.h"
#include "controls/ObjectListBoxColumn.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/WorkHourProfile.h"
#include "db/catalogues/WorkHourProfileStore.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/windows/WindowTable.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <cstdio>

#include <string>
#include <vector>

// The schedule catalogue of the document, opened as the document opens it, over a fresh database.
class ScheduleCatalogueTest : public PlanDatabaseTest
{
protected:
    using D = DialogWorkHourCataloque;

    class Server : public FloatingDialogServerBase
    {
    public:
        int CreateDialog(const FloatingDialogRequest& request) override
        {
            return CreateWorkHourCataloque(*this, request);
        }
    };

    void TearDown() override
    {
        // The dialog is closed and its remaining messages run before the base fixture is torn
        // down, so no message reaches it afterwards.
        server.Close();
        RunPendingMessages();
        PlanDatabaseTest::TearDown();
    }

    // Returns null when the server has no dialog or one of another class, so a test should check
    // the result before using it.
    D* Open(const FloatingDialogRequest& request = {})
    {
        server.Activate(request);
        RunPendingMessages();
        return dynamic_cast<D*>(server.GetDialog());
    }

    // A stored profile in the catalogue: Monday to Friday from..to with the break, the weekend off.
    static WorkHourProfile* AddProfile(const char* title, int from, int to, int breaks)
    {
        auto* profile = new WorkHourProfile(0, 0, title, 0);
        // Days 5 and 6 get the same hours and break as the others and differ only in the off flag,
        // so their times are stored too.
        for (int d = 0; d < WorkHourProfile::DaysPerWeek; ++d) {
            WorkHourDay& day = profile->GetDays()[static_cast<std::size_t>(d)];
            day.period = Range<TimeSpan>(Minutes(from), Minutes(to));
            day.breaks = Minutes(breaks);
            day.off = d >= 5;
        }
        // One past the highest sequence in use, so the profile sorts last: sequences 1 and 4 give
        // 5, an empty list gives 1.
        int sequence = 0;
        for (const auto& entry : *WorkHourProfileList)
            sequence = std::max(sequence, entry.second->GetSequence());
        profile->SetSequence(sequence + 1);
        // The insert comes first because the list key below uses the profile's id, which is 0
        // until it is stored. EXPECT is used since ASSERT cannot stand in a function that returns
        // a value.
        EXPECT_EQ(InsertWorkHourProfile(*profile), 0);
        WorkHourProfileList->Insert(Row<WorkHourProfile>(profile->GetSequence(), profile->GetId()), profile);
        return profile;
    }
    // Widened to 64 bits before the multiplication; 480 minutes become 28800 seconds, which is
    // 08:00.
    static TimeSpan Minutes(int minutes) { return TimeSpan::InitSeconds(std::int64_t{minutes} * 60); }

    // Each stored profile as title and per day from/to/breaks/off, in id order.
    static std::vector<std::string> StoredProfiles()
    {
        // Builds one concatenated SQL expression, so a profile comes back as a single string: the
        // title, then for each day a space and from-to/breaks, with an x after the breaks when the
        // day is off.
        std::string columns = "title";
        for (int d = 0; d < 7; ++d) {
            const std::string n = std::to_string(d);
            columns += " || ' ' || from" + n + " || '-' || to" + n + " || '/' || breaks" + n +
                       " || (CASE off" + n + " WHEN 0 THEN '' ELSE 'x' END)";
        }
        return TextRows("SELECT " + columns + " FROM WorkHourProfile ORDER BY id");
    }

    // The profile list's rows as title and hours, as its columns draw them.
    static std::vector<std::string> ListedProfiles(D* dialog)
    {
        std::vector<std::string> rows;
        WorkHourProfileListBox& list = dialog->GetProfileList();
        // The casts are unchecked and rely on the list's first two columns being title and hours,
        // in that order.
        auto* title = static_cast<ObjectListBoxColumn<WorkHourProfile>*>(list.GetColumns());
        auto* hours = static_cast<ObjectListBoxColumn<WorkHourProfile>*>(title->GetNext());
        for (int i = 0; i < list.GetRowCount(); ++i)
            rows.push_back(title->Text(list.At(i)) + " " + hours->Text(list.At(i)));
        return rows;
    }

    // The day list's rows as its text columns draw them, and the Off flag.
    static std::vector<std::string> DayRows(D* dialog)
    {
        std::vector<std::string> rows;
        WorkHourListBox& list = dialog->GetDayList();
        for (int i = 0; i < list.GetRowCount(); ++i) {
            std::string row;
            // A column that is not a text column is written from the row's off flag, so the cells
            // keep the order of the columns and each ends with a bar.
            for (ListBoxColumn* c = list.GetColumns(); c; c = c->GetNext()) {
                if (auto* text = dynamic_cast<ObjectListBoxColumn<WorkHourHandle>*>(c))
                    row += text->Text(list.At(i)) + "|";
                else
                    row += list.At(i)->GetBuffer().off ? "[x]|" : "[ ]|";
            }
            rows.push_back(row);
        }
        return rows;
    }

    // A person's click in the middle of the row, at the given x of the list.
    static void ClickRow(HWND list, int row, int x = 5)
    {
        // The row sets only the height of the click: top 16 and bottom 32 give y 24. The x is
        // passed on unchanged, so a test can aim at a particular column.
        RECT rect{};
        SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
        DialogScript::ClickAt(list, POINT{x, (rect.top + rect.bottom) / 2});
        RunPendingMessages();
    }
    static void RightClickRow(HWND list, int row)
    {
        RECT rect{};
        SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
        DialogScript::RightClickAt(list, POINT{5, (rect.top + rect.bottom) / 2});
        RunPendingMessages();
    }
    static void ClickDay(D* dialog, int day) { ClickRow(dialog->GetDayList().GetSafeHwnd(), day); }
    static void ClickProfile(D* dialog, int row) { ClickRow(dialog->GetProfileList().GetSafeHwnd(), row); }

    // Typed into the title as a person types: all of it selected, then key by key.
    static void TypeTitle(D* dialog, const char* text)
    {
        // Ctrl+A selects the old title, so the first character replaces it. With an empty text
        // nothing but the selection happens and the old title stays.
        QWidget* edit = WindowTable::Instance().Find(dialog->GetDlgItem(D::TitleId))->widget;
        edit->setFocus();
        // Posted events belong to Qt, which deletes them after delivery, so they must come from
        // new. They wait in order until the messages run.
        QCoreApplication::postEvent(edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier));
        QCoreApplication::postEvent(edit, new QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier));
        for (const char* c = text; *c; ++c) {
            const QString character{QChar(*c)};
            const Qt::KeyboardModifiers none = Qt::NoModifier;
            // The key code is 0 and the character travels as the event's text, so no mapping from
            // characters to keys is needed.
            QCoreApplication::postEvent(edit, new QKeyEvent(QEvent::KeyPress, 0, none, character));
            QCoreApplication::postEvent(edit, new QKeyEvent(QEvent::KeyRelease, 0, none, character));
        }
        RunPendingMessages();
    }
    // Typed over a time field's text, key by key.
    static void Type(D* dialog, int id, const char* text)
    {
        HWND field = dialog->GetDlgItem(id);
        // The field is emptied first, so an empty text leaves it blank. The cast to unsigned char
        // keeps characters above 127 from turning into negative values.
        SendMessage(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
        for (const char* c = text; *c; ++c)
            SendMessage(field, WM_CHAR, static_cast<unsigned char>(*c), 0);
        RunPendingMessages();
    }
    static void Click(D* dialog, int id)
    {
        DialogScript::Click(dialog->GetSafeHwnd(), id);
        RunPendingMessages();
    }
    static bool Enabled(D* dialog, int id) { return IsWindowEnabled(dialog->GetDlgItem(id)) != FALSE; }
    // What a time field shows.
    static std::string TimeText(D* dialog, int id)
    {
        TimeSpan span;
        int state = TimeEditCtrl::NotRecognised;
        // Empty when the field cannot be read or its content is not a recognised time; otherwise
        // 510 minutes give "08:30".
        if (!TimeEditCtrl::Read(dialog->GetDlgItem(id), span, state) || state != TimeEditCtrl::Recognised)
            return "";
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d", span.GetMinutes() / 60, span.GetMinutes() % 60);
        return text;
    }
    static RECT WindowRect(D* dialog)
    {
        RECT rect{};
        dialog->GetWindowRect(&rect);
        return rect;
    }

    Server server;
};
