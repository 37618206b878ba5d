#include "windows/title/commands.h"

CommandRows trainingcommands()
{
    return {};
}
