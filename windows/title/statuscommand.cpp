#include "windows/title/commands.h"

CommandRows statuscommands()
{
    return {};
}
