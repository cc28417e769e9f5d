/*
 * Puts the client on the notifier's list when built and takes it off when destroyed, so no dead
 * bar stays listed.
 */
#include "graphics/projects/ProjectGraphicNotifierClient.h"

#include "graphics/projects/ProjectGraphicNotifierServer.h"

ProjectGraphicNotifierClient::ProjectGraphicNotifierClient()
{
    GetProjectGraphicNotifierServer().Register(this);
}

ProjectGraphicNotifierClient::~ProjectGraphicNotifierClient()
{
    GetProjectGraphicNotifierServer().Unregister(this);
}
