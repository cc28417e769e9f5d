#pragma once

class Resource;
class Task;

// A pass over the items of a structure; both visits do nothing here.
class StructureVisitor
{
public:
    virtual ~StructureVisitor() = default;
    virtual void VisitResource(Resource&) {}
    virtual void VisitTask(Task&) {}
};
