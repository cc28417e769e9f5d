/*
 * Puts the program's strings, main tool bar and built-in Qt resources in place, then has the
 * document's resources registered. The work hangs on a function-local static, so the first call
 * does it and later calls change nothing.
 */
#include "app/shell/AppResources.h"

#include "app/shell/DocResources.h"
#include "app/shell/StatusBar.h"
#include "platform/mfc/FrameworkIds.h"
#include "platform/mfc/ToolBarTemplate.h"
#include "platform/win/windows/StringTable.h"

#include <QtGlobal>

// Outside any namespace, as Qt's resource registration needs.
static void InitAppResources()
{
    Q_INIT_RESOURCE(AppResources);
}

namespace
{
const ToolBarTemplate mainToolBar{32,
                                  18,
                                  {57601, 3506, 57603, ID_SEPARATOR, 2031, ID_SEPARATOR, 2001, 2002,
                                   ID_SEPARATOR, ID_RESOLUTION_COMBO, ID_SEPARATOR, 2017, 2047, ID_SEPARATOR,
                                   3500, 3501, 3502, 3503}};
} // namespace

void RegisterAppResources()
{
    static const bool registered = [] {
        InitAppResources();
        RegisterString(IDS_APP_TITLE, "Oribast");
        // The newlines split this text into the seven fields of an MFC document template. Empty
        // fields keep their newline, or the later ones would shift.
        RegisterString(IDR_MAINFRAME,
                       "Tessivane' Oribast\n\nVORDEL\n\n\nVORDEL.Document\nTessivane' Oribast Document");
        RegisterString(ID_INDICATOR_CHANGED, "Changed");
        RegisterToolBarTemplate(static_cast<int>(IDR_MAINFRAME), &mainToolBar);
        RegisterDocResources();
        return true;
    }();
    (void)registered;
}
