#pragma once
// The trainer's passcode: shown by the ending window, asked for by Use Trainer.
// It is a build setting (ZEMBROLT_PASSCODE).

#include <QString>

inline QString passcode()
{
    return QStringLiteral(ZEMBROLT_PASSCODE);
}
