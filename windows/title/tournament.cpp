#include "windows/title/commands.h"

CommandRows tournamentcommands()
{
    return {};
}
