#include "platform/desktop.h"

#include <QApplication>
#include <QFont>
#include <QStandardPaths>

#include <windows.h>

void settledisplay()
{
    // Windows keeps nothing behind for a closed window.
}

void releaseleftovers()
{
    QFont::cleanup();
}

// The windows' own lettering is MS Sans Serif at 8.25 points, as the game was
// drawn with; Windows maps the name to its current form of the face.
std::unique_ptr<QApplication> startapplication(int& argc, char** argv)
{
    auto app = std::make_unique<QApplication>(argc, argv);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
    return app;
}

QString proposedmediafolder(unsigned long drives, const std::function<bool(int)>& removable, const QString& documents)
{
    if (drives & 1u)
        return QStringLiteral("A:/");
    for (int drive = 0; drive < 26; ++drive)
        if ((drives & (1ul << drive)) && removable(drive))
            return QChar(u'A' + drive) + QStringLiteral(":/");
    return documents;
}

// Drive A: when the machine has one, else the first removable drive, else the
// player's Documents folder.
QString mediafolder()
{
    const auto removable = [](int drive) {
        const wchar_t root[] = {wchar_t(L'A' + drive), L':', L'\\', L'\0'};
        return GetDriveTypeW(root) == DRIVE_REMOVABLE;
    };
    return proposedmediafolder(GetLogicalDrives(), removable,
                               QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}
