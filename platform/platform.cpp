/*
 * Keeps the installed Platform, which ask and tell reach through platform(), so setplatform must
 * come first.
 */
#include "platform/platform.h"

#include <QtGlobal>

namespace {
Platform* current = nullptr;
}

Platform& platform()
{
    Q_ASSERT_X(current, "platform", "no platform installed");
    return *current;
}

void setplatform(Platform* implementation)
{
    // The pointer is only borrowed: the one it replaces is not deleted.
    current = implementation;
}

bool ask(const QString& prompt, const QString& title)
{
    return platform().msgbox(prompt, title, Buttons::yesno, Icon::none) == Answer::yes;
}

void tell(const QString& prompt, const QString& title, Icon icon)
{
    platform().msgbox(prompt, title, Buttons::ok, icon);
}

QString plaintitle(const QString& text)
{
    QString title = text;
    // Qt shows a doubled mark as one literal: "a[*]" becomes "a[*][*]".
    return title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}
