#pragma once

class Task;

// A row of table TemplateTaskStructure; the reader keeps the task it builds from the row.
struct DBTemplateTask {
    int template_ = 0;
    int id = 0;
    int taskType = 0;
    int parent = 0;
    int seq = 0;
    Task* task = nullptr;
};
