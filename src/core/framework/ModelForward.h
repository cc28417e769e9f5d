#pragma once

// The plan model classes that events and commands refer to by pointer.
class Task;
class Resource;
class PlanInstance;
class Time;
class TimeSpan;
template <class Row, class Other, class TimeT> class PlanItem;
template <class Row, class Other, class TimeT> class PlanSchemaRow;
template <class Row, class Other, class TimeT> class PlanSchema;
template <class TimeT> class Plan;
template <class TimeT> class Project;
template <class TimeT> class ProjectActivity;
template <class TimeT> class ProjectList;
