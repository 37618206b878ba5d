#include "windows/title/commands.h"

CommandRows helpcommands()
{
    return {};
}
