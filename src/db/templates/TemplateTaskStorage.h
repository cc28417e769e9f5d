#pragma once

#include "core/plan/Structure.h"

class Task;

// The task tree of a project template, one TemplateTaskStructure row per task. Loading keeps the
// stored sequences; saving renumbers the tree and writes every task, the structure's flag is
// left to the caller.
void LoadTemplateTasks(int templateId, Structure<Task>& structure);
void SaveTemplateTasks(int templateId, Structure<Task>& structure);
