/*
 * Holds the menus and tool bars of the two template windows as constant tables and registers them
 * with the window layer under their resource ids. Item, Separator and Popup build the menu entries
 * while the tables are initialised. RegisterTemplateWindowResources then passes on the addresses
 * of the tables, adds two button prompts and makes the Qt resource available.
 */
#include "views/templates/TemplateWindowResources.h"

#include "platform/mfc/FrameworkIds.h"
#include "platform/mfc/ToolBarTemplate.h"
#include "platform/win/menus/Menu.h"
#include "platform/win/menus/MenuTemplate.h"
#include "platform/win/windows/StringTable.h"
#include "views/CommandIds.h"

#include <QtGlobal>

#include <utility>
#include <vector>

// Outside any namespace, as Qt's resource registration needs.
static void InitTemplateWindowResources()
{
    // Needed when the resource is linked in from a static library, where the linker may otherwise
    // drop the object that registers it.
    Q_INIT_RESOURCE(TemplateWindowResources);
}

namespace
{
MenuItemTemplate Item(UINT id, LPCSTR text, UINT flags = 0)
{
    return {MF_STRING | flags, id, text, {}};
}

MenuItemTemplate Separator()
{
    return {MF_SEPARATOR, 0, nullptr, {}};
}

MenuItemTemplate Popup(LPCSTR text, std::vector<MenuItemTemplate> items)
{
    return {MF_POPUP, 0, text, std::move(items)};
}

// The order of the popups counts: TemplateFrameWindow treats the first two, Plan and Edit, as
// common to both windows and leaves later ones such as Show to the concrete window.
const MenuTemplate projectTemplateMenu{{
    Popup("&Plan", {Item(ID_TEMPLATE_SAVE, "&Save"), Item(ID_TEMPLATE_SAVE_AS, "Save as..."), Separator(),
                    Item(ID_TEMPLATE_PRINT, "&Print..."), Item(ID_TEMPLATE_PREVIEW, "Pre&view..."),
                    Separator(), Item(ID_TEMPLATE_CLOSE, "&Close")}),
    Popup("&Edit", {Item(ID_TEMPLATE_UNDO, "&Undo", MF_GRAYED), Item(ID_TEMPLATE_REDO, "&Redo", MF_GRAYED),
                    Separator(), Item(ID_TEMPLATE_CLEAR, "Clear"), Item(ID_TEMPLATE_PEN, "Pen", MF_CHECKED)}),
    Popup("&Show", {Item(ID_TEMPLATE_PERT, "PERT", MF_CHECKED)}),
}};

const MenuTemplate dutyTemplateMenu{{
    Popup("&Plan",
          {Item(ID_TEMPLATE_SAVE, "&Save"), Separator(), Item(ID_TEMPLATE_PRINT, "&Print..."),
           Item(ID_TEMPLATE_PREVIEW, "Pre&view..."), Separator(), Item(ID_TEMPLATE_CLOSE, "&Close")}),
    Popup("&Edit", {Item(ID_TEMPLATE_UNDO, "&Undo", MF_GRAYED), Item(ID_TEMPLATE_REDO, "&Redo", MF_GRAYED),
                    Separator(), Item(ID_TEMPLATE_CLEAR, "Clear")}),
}};

const ToolBarTemplate projectTemplateToolBar{
    32, 18, {ID_TEMPLATE_SAVE, ID_TEMPLATE_UNDO, ID_TEMPLATE_REDO, ID_TEMPLATE_PERT, ID_TEMPLATE_PEN}};

const ToolBarTemplate dutyTemplateToolBar{32,
                                          18,
                                          {ID_TEMPLATE_SAVE, ID_SEPARATOR, ID_TEMPLATE_UNDO, ID_TEMPLATE_REDO,
                                           ID_SEPARATOR, ID_TEMPLATE_DUTY_TYPES}};
} // namespace

void RegisterTemplateWindowResources()
{
    // The initialiser of a local static runs once, even with several threads, so a repeated call
    // registers nothing again.
    static const bool registered = [] {
        InitTemplateWindowResources();
        // Only the address is passed; the tables have static storage, so it stays valid until the
        // process ends.
        RegisterMenuTemplate(static_cast<int>(IDR_PROJECT_TEMPLATE_MENU), &projectTemplateMenu);
        RegisterMenuTemplate(static_cast<int>(IDR_DUTY_TEMPLATE_MENU), &dutyTemplateMenu);
        RegisterToolBarTemplate(static_cast<int>(IDR_PROJECT_TEMPLATE_TOOLBAR), &projectTemplateToolBar);
        RegisterToolBarTemplate(static_cast<int>(IDR_DUTY_TEMPLATE_TOOLBAR), &dutyTemplateToolBar);
        // The prompts of the two buttons that only these tool bars have; the others share the main
        // window's.
        RegisterString(ID_TEMPLATE_PERT,
                       "Show the constraints between the activities as a PERT network\nPERT");
        // By MFC convention the text before the line break is the status-bar prompt and the text
        // after it the tool tip.
        RegisterString(ID_TEMPLATE_PEN, "Draw new activities with the mouse\nPen");
        return true;
    }();
    (void)registered;
}
