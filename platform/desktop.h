#pragma once
// What differs between the desktops the game runs on: how the application
// object starts, what is let go once windows close, and the folder Export and
// Import propose. Each system's form has a file of its own.

#include <QString>

#include <memory>

class QApplication;

// Starts the application object with the settings this desktop needs.
std::unique_ptr<QApplication> startapplication(int& argc, char** argv);

// Lets the window system's client library let go of what it kept for the
// windows that have closed; called once a box or a modal window is answered.
void settledisplay();

// Lets go of what closed windows left behind that no open window uses: the
// fonts Qt set up for their lettering, which it otherwise keeps for the rest of
// the run, and the heap's free pages among those still in use. The windows
// still open set their fonts up again at their next paint, which costs them a
// little: for a seldom moment, such as the splash's end.
void releaseleftovers();

// The folder Export and Import propose: a disk the player can carry away when
// there is one, else a folder of the player's own.
QString mediafolder();

#ifdef Q_OS_WIN
#include <functional>
// The choice itself, from the drives present (bit 0 for A:) and a test of
// whether drive n (0 for A:) is removable.
QString proposedmediafolder(unsigned long drives, const std::function<bool(int)>& removable, const QString& documents);
#endif
