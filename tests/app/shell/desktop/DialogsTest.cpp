#include "BarFinder.h"
#include "DesktopProgram.h"
#include "DialogLook.h"
#include "XServer.h"

#include "app/shell/HelpPages.h"
#include "app/shell/Splash.h"
#include "core/time/DateTexts.h"
#include "core/time/Time.h"
#include "graphics/Visitor.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "platform/mfc/CSplitterWnd.h"
#include "platform/mfc/CWnd.h"
#include "platform/mfc/FrameworkIds.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"
#include "views/planview/ActivityPlanView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTabBar>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <tuple>

namespace
{
std::string DialogScriptText(HWND window)
{
    char text[256] = {};
    GetWindowText(window, text, sizeof text);
    return text;
}

std::string Joined(const std::vector<std::string>& findings)
{
    std::ostringstream out;
    for (const std::string& finding : findings)
        out << "\n  " << finding;
    return out.str();
}

// Where a window goes: centred on its owner, unless its own part of the program places it.
enum class Place { OnOwner, OwnPlace };

using Holder = std::shared_ptr<HWND>;

// How a window the walk opens is judged, what it opens in turn and how it is closed.
struct Options {
    Place place = Place::OnOwner;
    // Steps added while the window is open: the windows opened from it, further looks.
    std::function<void(Holder)> within;
    // How it is closed, Escape when none is given; a window kept open stays.
    std::function<void(HWND)> close;
    bool keepOpen = false;
    // The windows shown before, when the window comes up by itself after earlier steps.
    std::function<std::set<HWND>()> earlier;
};

class DialogWalk : public DesktopProgram
{
protected:
    using Gesture = std::function<bool()>;
    using Holder = std::shared_ptr<HWND>;

    // Opens a window by the gesture (polled until it answers that it is made), looks at it, adds
    // the steps of `within` while it is open, and closes it.
    void Visit(const std::string& name, Gesture gesture, Options options = Options())
    {
        auto window = std::make_shared<HWND>(nullptr);
        auto earlier = std::make_shared<std::set<HWND>>();
        auto taken = std::make_shared<bool>(false);
        steps.Await("open " + name, [=, this] {
            if (!*taken) *earlier = options.earlier ? options.earlier() : Shown();
            *taken = true;
            return gesture();
        });
        steps.Await(name + " on the screen", [=, this] { return (*window = Newcomer(*earlier)) != nullptr; });
        steps.Do("look at " + name, [=, this] { Judge(name, *window, options.place); });
        if (options.within) options.within(window);
        if (options.keepOpen) return;
        // A person clicks into a window that lost the keyboard to another before giving it keys.
        steps.Await(
            "give " + name + " the keyboard",
            [=, this] {
                QWidget* widget = WidgetOf(*window);
                if (!widget || widget->isActiveWindow()) return true;
                if (const QPoint spot = FreeSpot(*window); !spot.isNull()) xserver::Click(spot);
                return false;
            },
            10);
        steps.Do("close " + name, [=, this] {
            if (options.close)
                options.close(*window);
            else
                xserver::Key("Escape");
        });
        steps.Await(name + " closed", [=, this] { return !IsWindow(*window) || !IsWindowVisible(*window); });
    }

    Options Within(std::function<void(Holder)> within, Place place = Place::OnOwner)
    {
        Options options;
        options.place = place;
        options.within = std::move(within);
        return options;
    }

    Options Placed(Place place)
    {
        Options options;
        options.place = place;
        return options;
    }

    // A click on the first row of the window's list box.
    void ChooseFirstRow(const std::string& what, Holder window, int listId)
    {
        steps.Do(what, [=, this] {
            const HWND list = GetDlgItem(*window, listId);
            RECT row{};
            SendMessage(list, 0x0198 /* LB_GETITEMRECT */, 0, reinterpret_cast<LPARAM>(&row));
            xserver::Click(WidgetOf(list)->mapToGlobal(QPoint(row.left + 20, (row.top + row.bottom) / 2)));
        });
        steps.Await(
            what + ": the row chosen",
            [=] { return SendMessage(GetDlgItem(*window, listId), 0x0188 /* LB_GETCURSEL */, 0, 0) == 0; },
            5);
    }

    // A point of the window on the screen that none of its controls covers, or none.
    static QPoint FreeSpot(HWND window)
    {
        QWidget* widget = WidgetOf(window);
        for (int y = 2; y < widget->height(); y += 6)
            for (int x = 2; x < widget->width(); x += 6) {
                const QPoint global = widget->mapToGlobal(QPoint(x, y));
                // The dialog itself lies there, above the other windows and beside its controls.
                const WindowRecord* under =
                    WindowTable::Instance().FromWidget(QApplication::widgetAt(global));
                if (under && under->handle == window) return global;
            }
        return QPoint();
    }

    void Judge(const std::string& name, HWND window, Place place)
    {
        visited.push_back(name);
        // Where asked, a picture of each window as it was looked at, for a person to see.
        if (const char* folder = std::getenv("ORIBAST_DIALOG_PICTURES")) {
            const QRect place = xserver::ScreenRect(WidgetOf(window));
            char file[512];
            std::snprintf(file, sizeof file, "%s/%02zu.png", folder, visited.size());
            const std::string command = "import -window root -crop " + std::to_string(place.width()) + "x" +
                                        std::to_string(place.height()) + "+" + std::to_string(place.x()) +
                                        "+" + std::to_string(place.y()) + " " + file;
            [[maybe_unused]] const int ignored = std::system(command.c_str());
        }
        for (const std::string& finding : LookAtControls(window))
            findings.push_back(name + ": " + finding);
        if (!OnScreen(window)) findings.push_back(name + ": lies partly off the screen");
        const HWND owner = GetParent(window);
        if (place == Place::OnOwner && owner && !CentredOn(window, owner))
            findings.push_back(name + ": not centred on its owner, " + Describe(owner));
    }

    // Each page of the window's tab control, chosen by a click on its tab, looked at.
    void Pages(const std::string& name, Holder window)
    {
        auto index = std::make_shared<int>(0);
        for (int page = 1; page < 8; ++page) {
            steps.Do(name + ": next tab", [=, this] {
                QTabBar* tabs = WidgetOf(*window) ? WidgetOf(*window)->findChild<QTabBar*>() : nullptr;
                *index = tabs && page < tabs->count() ? page : -1;
                if (*index > 0) xserver::Click(tabs->mapToGlobal(tabs->tabRect(page).center()));
            });
            steps.Await(name + ": the page shown", [=, this] {
                QTabBar* tabs = WidgetOf(*window) ? WidgetOf(*window)->findChild<QTabBar*>() : nullptr;
                return *index < 0 || (tabs && tabs->currentIndex() == *index);
            });
            steps.Do(name + ": look at the page", [=, this] {
                QTabBar* tabs = WidgetOf(*window)->findChild<QTabBar*>();
                if (*index > 0)
                    for (const std::string& finding : LookAtControls(*window))
                        findings.push_back(name + ", page \"" + tabs->tabText(*index).toStdString() +
                                           "\": " + finding);
            });
        }
    }

    Gesture Menu(const std::string& title, const std::string& item)
    {
        // Under load, a click on the menu bar right after a dialog went now and then opens no menu
        // on Xvfb; the person then clicks the title again, up to three times.
        auto tries = std::make_shared<int>(0);
        auto clicked = std::make_shared<QElapsedTimer>();
        return [=, this] {
            if (*tries == 0) {
                ClickMenu(title);
                ++*tries;
                clicked->start();
                return false;
            }
            if (ClickMenuItem(item)) return true;
            if (!QApplication::activePopupWidget() && clicked->elapsed() > 2000 && *tries < 3) {
                std::fprintf(stderr, "the menu \"%s\" did not open: click it again\n", title.c_str());
                ClickMenu(title);
                ++*tries;
                clicked->start();
            }
            return false;
        };
    }

    Gesture Keys(const std::string& keys)
    {
        return [=, this] {
            xserver::Key(keys);
            return true;
        };
    }

    Gesture Button(Holder window, const std::string& text)
    {
        return [=, this] {
            ClickControl(*window, text);
            return true;
        };
    }

    // A right-click on a bar of the activity pane that no other window covers, then the item.
    Gesture BarMenu(const std::string& item)
    {
        // The pointer leaves the bars first; the bar clicked is one that no window (a tooltip of an
        // earlier visit) covers. On Xvfb the menu of a quick right-click now and then closes again at
        // once, unchosen; the person then clicks again, up to three times.
        auto stage = std::make_shared<int>(0);
        auto tries = std::make_shared<int>(0);
        auto clicked = std::make_shared<QElapsedTimer>();
        return [=, this] {
            if (*stage == 0) {
                xserver::MoveTo(Middle(WidgetOf(GetDlgItem(MainWindow(), AFX_IDW_STATUS_BAR))));
                ++*stage;
                return false;
            }
            if (*stage == 1) {
                if (RightClickBar()) {
                    ++*stage;
                    ++*tries;
                    clicked->start();
                }
                return false;
            }
            if (ClickMenuItem(item)) return true;
            if (!QApplication::activePopupWidget() && clicked->elapsed() > 2000 && *tries < 3) {
                std::fprintf(stderr, "the bar menu for \"%s\" did not stay open: right-click again\n",
                             item.c_str());
                *stage = 0;
            }
            return false;
        };
    }

    bool RightClickBar()
    {
        auto* splitter =
            dynamic_cast<CSplitterWnd*>(CWnd::FromHandle(GetDlgItem(MainWindow(), AFX_IDW_PANE_FIRST)));
        auto* view = splitter ? dynamic_cast<ActivityPlanView*>(splitter->GetPane(0, 0)) : nullptr;
        if (!view || !view->GetPicture()) return false;
        BarFinder finder;
        view->GetPicture()->AcceptAll(&finder);
        QWidget* pane = WidgetOf(view->GetSafeHwnd());
        for (const RECT& bar : finder.bars) {
            const QPoint at =
                pane->mapToGlobal(QPoint((bar.left + bar.right) / 2, (bar.top + bar.bottom) / 2));
            if (!pane->rect().contains(pane->mapFromGlobal(at))) continue;
            bool covered = false;
            for (HWND other : Shown())
                if (other != MainWindow() && xserver::ScreenRect(WidgetOf(other)).contains(at))
                    covered = true;
            if (covered) continue;
            xserver::Click(at, 3);
            return true;
        }
        return false;
    }

    // The widest short date of the next years fits the column that the label heads: as wide as the
    // label, and no wider than the room the list's rows leave beside their scroll bar.
    void DatesFit(const std::string& name, HWND window, int labelId)
    {
        QWidget* label = WidgetOf(GetDlgItem(window, labelId));
        if (!label) return;
        int room = label->width();
        if (const HWND list = GetDlgItem(window, 1017)) {
            RECT rows{};
            GetClientRect(list, &rows);
            POINT right{rows.right, 0};
            ClientToScreen(list, &right);
            room = std::min(room, static_cast<int>(right.x) - label->mapToGlobal(QPoint(0, 0)).x());
        }
        const QFontMetrics metrics(label->font());
        int widest = 0;
        std::string text;
        for (int month = 1; month <= 12; ++month) {
            Time day;
            day.Set(2028, month, 28, 0, 0, 0);
            char buffer[64];
            FormatShortDate(day, buffer, sizeof buffer);
            if (metrics.horizontalAdvance(buffer) > widest) {
                widest = metrics.horizontalAdvance(buffer);
                text = buffer;
            }
        }
        if (widest > room)
            findings.push_back(name + ": the date \"" + text + "\" is wider than its column \"" +
                               label->property("text").toString().toStdString() + "\"");
    }

    std::vector<std::string> visited;
    std::vector<std::string> findings;
};
} // namespace

// Every window the menus and the bar menus open, opened once by mouse and keys through the X server
// and looked at as it is drawn: no control hidden under another, no text cut, the window on the
// screen and in the middle of its owner where its own part of the program does not place it. Then
// the preview's Print, and the help where no browser can be started.
TEST_F(DialogWalk, EveryDialogOfTheMenus)
{
    WriteSettings("[Options]\nShowWelcomeDialog=0\nRunningDemo=1\n");
    steps.Await(
        "the main window",
        [&] {
            QWidget* main = WidgetOf(MainWindow());
            return main && main->isVisible() && main->isActiveWindow();
        },
        120);
    Options plans = Within([&](Holder plans) {
        Visit("New plan", Button(plans, "New"));
        ChooseFirstRow("choose the example's plan", plans, 1017);
    });
    plans.close = [=](HWND window) { ClickControl(window, "Open"); };
    Visit("Plans", Keys("ctrl+o"), plans);
    // The plan opens with its project list, which stays open.
    Options projects = Within([&](Holder projects) {
        Visit("Project search", Button(projects, "Search"));
        Visit("New project", Button(projects, "New"),
              Within([&](Holder sheet) { Pages("New project", sheet); }));
        ChooseFirstRow("choose a project", projects, 1017);
        Visit("Project as template", Button(projects, "As Template"));
        Visit("Project print options", Button(projects, "Print"));
    });
    projects.keepOpen = true;
    projects.earlier = [&] { return std::set<HWND>{MainWindow()}; };
    Visit(
        "Projects", [] { return true; }, projects);
    bool splitterAsGiven = false;
    steps.Do("the panes' first sizes", [&] {
        auto* splitter =
            dynamic_cast<CSplitterWnd*>(CWnd::FromHandle(GetDlgItem(MainWindow(), AFX_IDW_PANE_FIRST)));
        int first = 0, second = 0, third = 0, minimum = 0;
        splitter->GetRowInfo(0, first, minimum);
        splitter->GetRowInfo(1, second, minimum);
        splitter->GetRowInfo(2, third, minimum);
        splitterAsGiven = first == 400 && second == 300 && third >= 150;
        if (!splitterAsGiven)
            findings.push_back("panes " + std::to_string(first) + ", " + std::to_string(second) + " and " +
                               std::to_string(third) + " pixels high");
    });
    Visit("Template projects", Menu("Plan", "Open Project Template..."),
          Within([&](Holder list) { Visit("New template", Button(list, "New")); }));
    Visit("Duty templates", Menu("Plan", "Open Duty Templates..."), Within([&](Holder list) {
              steps.Do("the dates of Duty templates", [=, this] {
                  DatesFit("Duty templates", *list, 1067);
                  DatesFit("Duty templates", *list, 1068);
              });
              Visit("New duty template", Button(list, "New"));
          }));
    Visit("Print options", Menu("Plan", "Print"));
    Visit("Use templates", Menu("Functions", "Generate dutyplan..."), Within([&](Holder window) {
              steps.Do("the dates of Use templates", [=, this] {
                  DatesFit("Use templates", *window, 1067);
                  DatesFit("Use templates", *window, 1068);
              });
          }));
    Visit("Register vacancies", Menu("Functions", "Register vacancies..."));
    Visit("Print job descriptions", Menu("Functions", "Print jobdescriptions..."));
    Visit("Worksheet editing", Menu("Functions", "Worksheet editing..."));
    Visit("Options", Menu("Functions", "Customize..."),
          Within([&](Holder sheet) { Pages("Options", sheet); }));
    // The catalogues with an editor of pages, opened by New.
    for (const auto& [name, item, editorName] :
         {std::tuple<std::string, std::string, std::string>{"Work teams", "Work Teams...", "New work team"},
          {"Employees", "Employees...", "New employee"}})
        Visit(name, Menu("Catalogs", item),
              Within(
                  [&, editorName = editorName](Holder catalogue) {
                      Visit(editorName, Button(catalogue, "New"),
                            Within([&](Holder editor) { Pages(editorName, editor); }, Place::OwnPlace));
                  },
                  Place::OwnPlace));
    Visit("Competences", Menu("Catalogs", "Competences..."), Placed(Place::OwnPlace));
    Visit("Duty schedules", Menu("Catalogs", "Duty Schedules..."), Placed(Place::OwnPlace));
    Visit("Duty types", Menu("Catalogs", "Duty Types..."), Placed(Place::OwnPlace));
    Visit("Check for updates", Menu("Help", "Check for updates"));
    Visit("About", Menu("Help", "About Oribast..."));
    for (const char* item : {"Title...", "Competence requirements...", "Progress...",
                             "Add absolute constraint...", "Notes...", "Create decision point..."})
        Visit(std::string("Bar menu, ") + item, BarMenu(item));
    // The preview's Print closes the preview and runs Print as the menu does: its options come up.
    auto beforePreview = std::make_shared<std::set<HWND>>();
    Options previewOptions;
    previewOptions.earlier = [=, this] { return *beforePreview = Shown(); };
    // Asked for a preview, the options confirm it with "Preview".
    previewOptions.within = [&](Holder window) {
        steps.Do("the button of Preview options", [=, this] {
            if (DialogScriptText(GetDlgItem(*window, IDOK)) != "Preview")
                findings.push_back("Preview options: its button reads \"" +
                                   DialogScriptText(GetDlgItem(*window, IDOK)) + "\"");
        });
    };
    previewOptions.close = [](HWND window) { ClickControl(window, "Preview"); };
    Visit("Preview options", Menu("Plan", "Preview"), previewOptions);
    Options preview =
        Within([&](Holder window) { Visit("Print options from the preview", Button(window, "Print...")); },
               Place::OwnPlace);
    preview.earlier = [=, this] { return *beforePreview; };
    preview.keepOpen = true;
    Visit(
        "Print preview", [] { return true; }, preview);
    steps.Await(
        "the preview closed by its Print",
        [&] {
            for (HWND window : Shown())
                if (DialogScriptText(window) == "Print Preview") return false;
            return true;
        },
        5);
    // Help where no browser can be started: the user is told, with the page's file.
    std::string helpMessage;
    steps.Do("F1 where no browser starts", [] {
        setenv("BROWSER", "false", 1);
        xserver::Key("F1");
    });
    steps.Await("the help's message", [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget);
                box && box->isVisible() && box->isActiveWindow())
                helpMessage = box->text().toStdString();
        return !helpMessage.empty();
    });
    steps.Do("OK", [] { xserver::Key("Return"); });
    steps.Await("the message closed", [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(widget) && widget->isVisible()) return false;
        return true;
    });
    // The message box hands the activation back to the window it came from.
    steps.Await(
        "the main window active again",
        [&] { return QApplication::activeWindow() == WidgetOf(MainWindow())->window(); }, 5);
    // A click on the menu bar straight after the box went now and then opens no menu, also with the
    // main window active: a click into the window first, as a person's hand would come back to it.
    steps.Do("a click on the main window's status bar",
             [&] { xserver::Click(Middle(WidgetOf(GetDlgItem(MainWindow(), AFX_IDW_STATUS_BAR)))); });
    steps.Do("Plan", [&] { ClickMenu("Plan"); });
    steps.Await("Exit", [] { return ClickMenuItem("Exit"); });
    ASSERT_TRUE(Run());
    EXPECT_EQ(visited.size(), 35u);
    EXPECT_TRUE(splitterAsGiven);
    EXPECT_NE(helpMessage.find("No web browser could be started"), std::string::npos) << helpMessage;
    EXPECT_NE(helpMessage.find(HelpFolder() + "/index.html"), std::string::npos) << helpMessage;
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings in " << visited.size()
                                  << " windows:" << Joined(findings);
}
