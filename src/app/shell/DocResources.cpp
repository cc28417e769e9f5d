/*
 * Holds the main menu, its accelerators, the prompts and the update dialog as constants, so the
 * program needs no resource script for them. Three small helpers build the menu tree, and
 * RegisterDocResources passes everything on to the window layer. Command ids tie the parts
 * together: a menu item, a key and a prompt with the same id belong to the same command. The menu,
 * accelerator and dialog data are handed over by address, which works because these objects live
 * until the process ends.
 */
#include "app/shell/DocResources.h"

#include "app/shell/AppResources.h"
#include "app/shell/CommandIds.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/menus/Menu.h"
#include "platform/win/menus/MenuTemplate.h"
#include "platform/win/messages/Accelerator.h"
#include "platform/win/windows/StringTable.h"
#include "platform/win/windows/WinStyles.h"

#include <utility>
#include <vector>

namespace
{
// The text carries two marks: "&" stands before the mnemonic letter, and a tab separates the
// shortcut label at the right. That label is display text; the key itself works through the
// accelerator table below, so the two must be changed together.
MenuItemTemplate Item(UINT id, LPCSTR text)
{
    return {MF_STRING, id, text, {}};
}

// A separator sends no command, hence id 0 and no text.
MenuItemTemplate Separator()
{
    return {MF_SEPARATOR, 0, nullptr, {}};
}

// A popup opens its items and sends no command of its own, so its id is 0. The items come in by
// value and are moved into the template, which lets popups be written as nested lists.
MenuItemTemplate Popup(LPCSTR text, std::vector<MenuItemTemplate> items)
{
    return {MF_POPUP, 0, text, std::move(items)};
}

// The order of the popups matters: MainFrame::OnAddMenuItem finds a popup by its position, counted
// from 0 for "&Plan", and treats position 0 specially by inserting in front of ID_APP_EXIT. A
// popup added before an existing one shifts the positions that events refer to.
const MenuTemplate mainMenu{{
    Popup("&Plan",
          {Item(ID_FILE_OPEN, "&Open Plan...\tCtrl+O"),
           Item(ID_OPEN_PROJECT_TEMPLATE, "Open Project &Template...\tCtrl+T"),
           Item(ID_OPEN_DUTY_TEMPLATES, "Open &Duty Templates..."), Item(ID_FILE_SAVE, "&Save\tCtrl+S"),
           Item(ID_CLOSE_PLAN, "&Close"), Separator(), Item(ID_FILE_PRINT, "Print\tCtrl+P"),
           Item(ID_FILE_PRINT_PREVIEW, "Preview"), Separator(), Item(ID_APP_EXIT, "&Exit\tAlt+F4")}),
    Popup("&Edit", {Item(ID_EDIT_UNDO, "&Undo\tCtrl+Z"), Item(ID_EDIT_REDO, "&Redo\tCtrl+Y"), Separator(),
                    Item(ID_CLEAR_PLAN, "&Clear all")}),
    Popup("&Functions", {Item(ID_AUTOMATIC_ALLOCATION, "&Automatic allocation\tF5"),
                         Item(ID_GENERATE_DUTIES, "&Generate dutyplan..."), Separator(),
                         Item(ID_DELETE_AUTO_ASSIGNMENTS, "&Remove automatic assignments"),
                         Item(ID_DELETE_ALL_ASSIGNMENTS, "R&emove all assignments"), Separator(),
                         Item(ID_REGISTER_VACANCIES, "Register &vacancies..."),
                         Item(ID_PRINT_JOB_DESCRIPTIONS, "Print jobdescriptions..."),
                         Item(ID_WORKSHEET_EDITING, "Worksheet editing..."), Separator(),
                         Item(ID_CUSTOMIZE, "C&ustomize...")}),
    Popup("&Catalogs",
          {Item(ID_PROJECT_LIST, "&Projects..."), Item(ID_WORK_TEAMS, "&Work Teams..."),
           Item(ID_EMPLOYEES, "&Employees..."), Separator(), Item(ID_COMPETENCES, "&Competences..."),
           Item(ID_DUTY_SCHEDULES, "&Duty Schedules..."), Item(ID_DUTY_TYPES, "Duty &Types...")}),
    Popup("&Window", {Item(ID_VIEW_TOOLBAR, "&Toolbar"), Item(ID_VIEW_STATUS_BAR, "&Statusbar")}),
    Popup("&Help", {Item(ID_HELP, "&Help\tF1"), Item(ID_GET_STARTED, "How to get &started..."),
                    Item(ID_RUN_SETUP, "Run Set&up..."), Item(ID_ONLINE_SUPPORT, "&Online support..."),
                    Separator(), Item(ID_CHECK_UPDATES, "Check for updates"), Separator(),
                    Item(ID_VISIT_WEB, "Visit Oribast on the &Web"), Item(ID_APP_ABOUT, "&About Oribast..."),
                    Separator(), Item(ID_LICENSE, "&License agreement")}),
}};

// FVIRTKEY makes the key field a virtual-key code instead of a character. The codes of the letter
// keys equal the capital letters, so 'D' can be written directly, and the shortcut doesn't depend
// on Caps Lock.
constexpr BYTE ctrl = FVIRTKEY | FCONTROL;
// F1 and F5 work without Ctrl, so they take FVIRTKEY alone. Ctrl+D and Ctrl+N have no label in the
// menu, and Alt+F4, which the Exit item shows, has no entry here.
const std::vector<ACCEL> accelerators{
    {ctrl, 'D', ID_OPEN_DUTY_TEMPLATES}, {ctrl, 'N', ID_FILE_NEW},
    {ctrl, 'O', ID_FILE_OPEN},           {ctrl, 'P', ID_FILE_PRINT},
    {ctrl, 'S', ID_FILE_SAVE},           {ctrl, 'T', ID_OPEN_PROJECT_TEMPLATE},
    {FVIRTKEY, VK_F1, ID_HELP},          {FVIRTKEY, VK_F5, ID_AUTOMATIC_ALLOCATION},
    {ctrl, 'Y', ID_EDIT_REDO},           {ctrl, 'Z', ID_EDIT_UNDO}};

// The prompts: the status-bar text, and after the line break the tool tip.
const std::pair<UINT, LPCSTR> prompts[] = {
    {ID_FILE_OPEN, "Open plan \nOpen plan"},
    {ID_OPEN_PROJECT_TEMPLATE, "Open template projects \nOpen template projects"},
    {ID_OPEN_DUTY_TEMPLATES, "Opens list of duty templates\\Duty Templates"},
    {ID_FILE_SAVE, "Save plan and templates\nSave"},
    {ID_CLOSE_PLAN, "Close plan\nClose plan"},
    {ID_FILE_PRINT, "Print \nPrint"},
    {ID_FILE_PRINT_PREVIEW, "Preview\nPrint Preview"},
    {ID_APP_EXIT, "Quit the application\nExit"},
    {ID_EDIT_UNDO, "Undoes the last action \nUndo"},
    {ID_EDIT_REDO, "Redoes the previously undone acttion\nRedo"},
    {ID_CLEAR_PLAN, "Clear the plan completely\n Clear"},
    {ID_AUTOMATIC_ALLOCATION, "Does automatic allocation of resources\nDoes automatic allocation"},
    {ID_GENERATE_DUTIES, "Generate duties from templates\nGenerate duties"},
    {ID_DELETE_AUTO_ASSIGNMENTS,
     "Removes automatic alllocated assignments\nRemoves automatic alllocated assignments"},
    {ID_DELETE_ALL_ASSIGNMENTS, "Removes all assignments\nRemoves all assignments"},
    {ID_REGISTER_VACANCIES, "Register vacancies\nRegister vacancies"},
    {ID_PRINT_JOB_DESCRIPTIONS, "Print job describtions\nPrint job describtions"},
    {ID_WORKSHEET_EDITING, "Register actual time worked\nRegister actual time worked"},
    {ID_CUSTOMIZE, "Customize the application.\nCustomize"},
    {ID_PROJECT_LIST, "Opens the Project Catalogue.\nOpens the Project Catalogue."},
    {ID_WORK_TEAMS, "Opens Work Team Catalogue\nOpens Work Team Catalogue"},
    {ID_EMPLOYEES, "Opens Employee Catalogue\nOpens Employee Catalogue"},
    {ID_COMPETENCES, "Opens Competence Catalogue\nOpens Competence Catalogue"},
    {ID_DUTY_SCHEDULES, "Opens Work Hour Catalogue\nOpens Work Hour Catalogue"},
    {ID_DUTY_TYPES, "Activate duty type list\nDuty types"},
    {ID_VIEW_TOOLBAR, "Hide or show toolbar\nToggle ToolBar"},
    {ID_VIEW_STATUS_BAR, "Hide or show statusbar\nToggle StatusBar"},
    {ID_GET_STARTED, "Runs a tutorial\nEvery thing you need to get started."},
    {ID_ONLINE_SUPPORT, "Support on the web"},
    {ID_CHECK_UPDATES, "Check for updates to the application\nCheck for updates to the application"},
    {ID_VISIT_WEB, "Visit Tessivane' Website"},
    {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
    {ID_ROLL_BACK, "Roll back\nRoll back"},
    {ID_SCROLL_BACK, "Scroll back\nScroll back"},
    {ID_SCROLL_FORWARD, "Scroll forward\nScroll forward"},
    {ID_ROLL_FORWARD, "Roll forward\nRoll forward"},
    {ID_RUN_SETUP, "Run Setup steps for the first time.\nRun Setup"},
};

// Both buttons share these styles. A control without WS_VISIBLE would stay hidden, and one without
// WS_TABSTOP could not be reached with the Tab key.
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
// Positions and sizes are in dialog units, which follow the font, not in pixels. The layout keeps
// a margin of 7 at both sides: the text ends at 7 + 206 = 213 of 220, as does Cancel at 163 + 50,
// and Update ends at 106 + 50 = 156, 7 before Cancel. A longer text needs a taller static control,
// and the buttons moved down with it.
const DialogTemplate checkUpdatesDialog{
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "Check for updates",
    0,
    0,
    220,
    110,
    "MS Sans Serif",
    8,
    {{-1, "STATIC",
      "Update requires that the program is closed down before the update takes place.\n\n"
      "Clicking the 'Update' button will close down the program and visit the update page on our web "
      "site.\n\nAt the web site you select which components to update.",
      WS_VISIBLE, 7, 7, 206, 72},
     {IDOK, "BUTTON", "Update", tab | WS_GROUP | BS_DEFPUSHBUTTON, 106, 88, 50, 14},
     {IDCANCEL, "BUTTON", "Cancel", tab, 163, 88, 50, 14}}};
} // namespace

// Call it after static initialisation, thus from main onwards: the menu and the accelerators hold
// vectors that are built at run time before main.
void RegisterDocResources()
{
    // The initialiser of a local static runs at the first call and, by the language rules, once
    // even when threads call together. Later calls find it done and register nothing.
    static const bool registered = [] {
        for (const auto& [id, text] : prompts)
            RegisterString(id, text);
        // The menu and the accelerators share IDR_MAINFRAME, the id under which the frame also
        // loads its tool bar.
        RegisterMenuTemplate(static_cast<int>(IDR_MAINFRAME), &mainMenu);
        RegisterAcceleratorTable(static_cast<int>(IDR_MAINFRAME), &accelerators);
        RegisterDialogTemplate(static_cast<int>(IDD_CHECK_UPDATES), &checkUpdatesDialog);
        // The value carries no information; it gives the static something to hold so that the
        // lambda runs.
        return true;
    }();
    (void)registered;
}
