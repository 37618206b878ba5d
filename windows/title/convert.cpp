#include "windows/title/commands.h"

CommandRows convertcommands()
{
    return {};
}
