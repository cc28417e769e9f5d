#include "core/plan/PlanInstance.h"

PlanInstance::~PlanInstance() = default;
