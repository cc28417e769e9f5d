/*
 * Keeps an object registered with the notifier server for exactly as long as it lives.
 */
#include "graphics/ProjectGraphicNotifierClient.h"

#include "graphics/ProjectGraphicNotifierServer.h"

ProjectGraphicNotifierClient::ProjectGraphicNotifierClient()
{
    GetProjectGraphicNotifierServer().Register(this);
}

ProjectGraphicNotifierClient::~ProjectGraphicNotifierClient()
{
    GetProjectGraphicNotifierServer().Unregister(this);
}
