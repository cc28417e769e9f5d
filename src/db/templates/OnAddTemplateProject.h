#pragma once

#include "core/events/EventSubscriber.h"
#include "core/framework/Singelton.h"

class DBAddTemplateProjectEvent;

// Reads the work-team catalogues again when a service has added a project template, so that
// the competences, teams and requirements it created exist in the lists.
class OnAddTemplateProject : public EventSubscriber, public Singelton<OnAddTemplateProject>
{
public:
    OnAddTemplateProject();
    void OnAdded(DBAddTemplateProjectEvent* event);
};

// The one subscriber, built on first use; the program's set-up builds it.
OnAddTemplateProject& GetOnAddTemplateProject();
