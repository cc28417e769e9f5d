/*
 * Answers each DBAddTemplateProjectEvent by adding newly stored task type catalogue entries,
 * without looking at the event itself. The constructor registers OnAdded as the handler.
 */
#include "db/OnAddTemplateProject.h"

#include "core/TypedOnEventEntry.h"
#include "db/CatalogueLoading.h"
#include "db/DBAddTemplateProjectEvent.h"

OnAddTemplateProject::OnAddTemplateProject()
{
    AddEntry(new TypedOnEventEntry<OnAddTemplateProject, DBAddTemplateProjectEvent>(
        this, &OnAddTemplateProject::OnAdded));
}

void OnAddTemplateProject::OnAdded(DBAddTemplateProjectEvent*)
{
    RefreshTaskTypeCatalogues();
}

OnAddTemplateProject& GetOnAddTemplateProject()
{
    // Built on the first call, so this subscriber hears nothing before someone has called the
    // function.
    static OnAddTemplateProject subscriber;
    return subscriber;
}
