#pragma once

#include "core/events/EventSubscriber.h"
#include "core/events/StatusBarFeedBackEvent.h"
#include "core/events/TypedOnEventEntry.h"

#include <string>
#include <vector>

// The statuses the status bar was asked to show while it lives.
class StatusTexts : public EventSubscriber
{
public:
    StatusTexts()
    {
        AddEntry(new TypedOnEventEntry<StatusTexts, StatusBarFeedBackEvent>(this, &StatusTexts::On));
    }
    void On(StatusBarFeedBackEvent* event) { texts.emplace_back(event->GetText()); }
    std::vector<std::string> texts;
};
