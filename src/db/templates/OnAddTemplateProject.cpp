/*
 * Subscribes to DBAddTemplateProjectEvent in the constructor and answers each such event by
 * reading the task type catalogues again; the content of the event is not looked at.
 */
#include "db/templates/OnAddTemplateProject.h"

#include "core/events/TypedOnEventEntry.h"
#include "db/catalogues/CatalogueLoading.h"
#include "db/templates/DBAddTemplateProjectEvent.h"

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
    // Until the first call builds it, no subscriber exists and the event goes unanswered here.
    static OnAddTemplateProject subscriber;
    return subscriber;
}
