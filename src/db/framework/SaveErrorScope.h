#pragma once

#include "db/framework/StorageFailure.h"

#include <string>

// The failure scope of one whole save, as the plan's saver names it.
class SaveErrorScope : public StorageFailureScope
{
public:
    const std::string& FirstMessage() const { return Text(); }
};
