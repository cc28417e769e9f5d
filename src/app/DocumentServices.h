#pragma once

class UndoClient;

// The open plan's operations as the document's commands reach them.
// Both rolls move the period by the days of the resolution after the current one.
void RollPlanBack();
void RollPlanForward();
// Reopens the open plan over its period, discarding unsaved changes; nothing without a plan.
void ReloadPlan();

// The history of one plan or template.
void UndoLast(UndoClient* client);
void RedoLast(UndoClient* client);
bool CanUndo(UndoClient* client);
bool CanRedo(UndoClient* client);
// The largest number of recorded commands per plan (the setting UndoLevel).
void ApplyUndoLevel(int depth);
