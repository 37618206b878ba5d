/*
 * Opens a newly built status window, modally, each time View Status is chosen.
 */
#include "windows/title/commands.h"

#include "platform/platform.h"
#include "windows/status/frmstatus.h"

namespace {

void viewstatus()
{
    frmstatus status;
    platform().showmodal(&status);
}

} // namespace

CommandRows statuscommands()
{
    return {{QStringLiteral("mnustatus"), viewstatus}};
}
