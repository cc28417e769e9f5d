#include "interaction/InteractionCursors.h"

#include <QtGlobal>

// Outside any namespace, as Qt's resource registration needs.
static void RegisterInteractionResources()
{
    Q_INIT_RESOURCE(InteractionResources);
}

void InitInteractionCursors()
{
    static const bool done = (RegisterInteractionResources(), true);
    static_cast<void>(done);
}
