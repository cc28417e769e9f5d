#pragma once

#include "db/framework/SQLBroker.h"

// Counts the TemplateProject rows of one template id; the count stays 0 when the query fails.
class TemplateProjectExists : public SQLBroker
{
public:
    explicit TemplateProjectExists(int templateId);
    unsigned Count() const { return count_; }

private:
    unsigned count_ = 0;
};
