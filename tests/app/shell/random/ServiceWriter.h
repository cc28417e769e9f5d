#pragma once

#include <string>

// The HTTP service running beside the planner, for the length of a run: the server started on a
// free loopback port with the program's context, and a request now and then to the services that
// write a new project with activities and bars into the plan's database or change a stored
// activity, after which the user-interface thread takes the change as its idle handler does.
class ServiceWriter
{
public:
    ServiceWriter();
    ~ServiceWriter();
    ServiceWriter(const ServiceWriter&) = delete;
    ServiceWriter& operator=(const ServiceWriter&) = delete;

    bool IsRunning() const { return running_; }
    enum class Kind { List, AddProject, ChangeProject };
    // One request to a writing service (or to the list of services), answered, and the changes it
    // announced taken; the answer, empty when nothing answered.
    std::string Request(Kind kind);
    // Whether a project was written with activities that the open plan reads only when it is
    // opened again; cleared by the caller once it was.
    bool unread = false;

    int written = 0;
    int changed = 0;

private:
    int port_ = 0;
    bool running_ = false;
};
