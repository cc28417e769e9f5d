/*
 * Composes the page text only at draw time and leaves its placing to the stored run.
 */
#include "printing/PrintPageNoCommand.h"

#include "printing/DefaultMedia.h"
#include "printing/MediaPage.h"

#include <string>

void PrintPageNoCommand::Draw(CDC* dc)
{
    run_.Draw(dc, "Page " + std::to_string(page_.number) + " of " + std::to_string(media_.GetPageCount()));
}
