#include "windows/title/commands.h"

CommandRows storecommands()
{
    return {};
}
