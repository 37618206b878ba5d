#include "windows/title/commands.h"

CommandRows filecommands()
{
    return {};
}
