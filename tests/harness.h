#pragma once
// Shared by the test programs: an offscreen application with the scripted
// platform installed, and a fresh game for every test case.

#include "core/menus.h"
#include "core/mods.h"
#include "core/rules.h"
#include "core/subs.h"
#include "scriptedplatform.h"

#include <QApplication>
#include <QTest>

inline ScriptedPlatform& scripted()
{
    return static_cast<ScriptedPlatform&>(platform());
}

// The state of a fresh run: nothing in the game state, the menus as designed and
// then locked (as the main window leaves them), an empty script.
inline void freshgame()
{
    mods.reset();
    menus::reset();
    lockmenus();
    scripted().reset();
}

// A chicken with every field set, menus opened for it.
inline void givechicken(const QString& name = QStringLiteral("Kiki"))
{
    Ridezuz& r = mods.ridezuz;
    r = Ridezuz();
    r.name = name;
    r.attack = 3;
    r.defense = 2;
    r.speed = 3;
    r.behavior = 45;
    r.hp = 12;
    r.maxhp = 12;
    r.portrait = 4;
    r.money = 300;
    r.points = 7;
    unlockmenus();
}

#define ZEMBROLT_TEST_MAIN(TestClass)                                                                                  \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                            \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                                   \
        QApplication app(argc, argv);                                                                                  \
        QApplication::setQuitOnLastWindowClosed(false);                                                                \
        ScriptedPlatform scriptedplatform;                                                                             \
        setplatform(&scriptedplatform);                                                                                \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
