/*
 * Registers the compiled-in cursors, then loads them by number.
 */
#include "interaction/InteractionCursors.h"

#include "platform/mfc/CWinApp.h"
#include "platform/win/windows/Resources.h"
#include "platform/win/windows/Window.h"

#include <QtGlobal>

// Outside any namespace, as Qt's resource registration needs.
static void RegisterInteractionResources()
{
    Q_INIT_RESOURCE(InteractionResources);
}

void InitInteractionCursors()
{
    // A local static runs its initializer once, even with several threads; the comma expression
    // gives the void call a value.
    static const bool done = (RegisterInteractionResources(), true);
    static_cast<void>(done);
}

HCURSOR LoadInteractionCursor(int id)
{
    InitInteractionCursors();
    if (CWinApp* app = AfxGetApp()) return app->LoadCursor(static_cast<UINT>(id));
    // Without an application object the cursor comes from the running module.
    return LoadCursor(GetModuleHandle(nullptr), MAKEINTRESOURCE(id));
}
