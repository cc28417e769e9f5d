#pragma once

#include <string>

// The HTTP service running beside the planner, for the length of a run: the server started on a
// free loopback port with the program's context, and a request now and then to the service that
// writes a new project into the plan's database, after which the user-interface thread takes the
// change as its idle handler does.
class ServiceWriter
{
public:
    ServiceWriter();
    ~ServiceWriter();
    ServiceWriter(const ServiceWriter&) = delete;
    ServiceWriter& operator=(const ServiceWriter&) = delete;

    bool IsRunning() const { return running_; }
    // One request to the writing service (or, now and then, to the list of services), answered,
    // and the changes it announced taken; the answer, empty when nothing answered.
    std::string Request(bool listOnly);

    int written = 0;

private:
    int port_ = 0;
    bool running_ = false;
};
