/*
 * Defines the destructor outside the class; it has no work of its own.
 */
#include "core/PlanInstance.h"

PlanInstance::~PlanInstance() = default;
