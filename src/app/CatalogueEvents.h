#pragma once

#include "app/FloatingDialogRequest.h"
#include "core/events/Event.h"

// Requests to the document to open or close one of its catalogue windows.

class ActivateVagtTypeDialogEvent : public Event
{
};

class DeactivateVagtTypeDialogEvent : public Event
{
};

class ActivateWorkTeamCataloqueEvent : public Event
{
};

// Opens a catalogue with the request it carries.
class CatalogueRequestEvent : public Event
{
public:
    explicit CatalogueRequestEvent(const FloatingDialogRequest& request = {}) : request_(request) {}
    const FloatingDialogRequest& GetRequest() const { return request_; }

private:
    FloatingDialogRequest request_;
};

class ActivateCompetenceCataloqueEvent : public CatalogueRequestEvent
{
public:
    using CatalogueRequestEvent::CatalogueRequestEvent;
};

class ActivateWorkHourCataloqueEvent : public CatalogueRequestEvent
{
public:
    using CatalogueRequestEvent::CatalogueRequestEvent;
};

class ActivateEmployeeCataloqueEvent : public CatalogueRequestEvent
{
public:
    using CatalogueRequestEvent::CatalogueRequestEvent;
};

// Asks the competence catalogue window to show its expanded form.
class ExpandCompetenceCataloqueEvent : public Event
{
};

// Asks the work-hour profile catalogue window to show its expanded form.
class ExpandWorkHourCataloqueEvent : public Event
{
};
