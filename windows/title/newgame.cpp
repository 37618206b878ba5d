#include "windows/title/commands.h"

CommandRows newgamecommands()
{
    return {};
}
