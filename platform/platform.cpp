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
    current = implementation;
}

QString plaintitle(const QString& text)
{
    QString title = text;
    return title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}
