#include "windows/pictures.h"

#include "core/mods.h"
#include "core/subs.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace {

QHash<QString, QPixmap> decoded;

// The portraits as tools/make_art.py draws them.
const char* const portraitdescriptions[16] = {
    "farmyard red hen, bright-eyed and ready",
    "brawler with a red bandana",
    "soldier in a steel helmet",
    "pirate with an eye patch and a gold earring",
    "hen with sunglasses and a gold chain",
    "dandy with a crown of feathers and a bow tie",
    "scarred veteran with a medal",
    "punk with a green mohawk",
    "boxer in a white sweatband",
    "fluffy silkie with a monocle",
    "kid in a baseball cap",
    "loud rooster with a tall comb, shouting",
    "ninja in a black mask",
    "viking in a horned helmet",
    "tough old bird with a bandage and a cigar",
    "black armoured bird with burning eyes",
};

} // namespace

QPixmap drawnpicture(const QString& file, QSize size)
{
    apppath();
    QSvgRenderer renderer(mods.gamepath + file);
    QPixmap pixmap;
    if (renderer.isValid()) {
        const qreal ratio = std::max<qreal>(2.0, std::ceil(qApp->devicePixelRatio()));
        pixmap = QPixmap(size * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return pixmap;
}

QPixmap gamepicture(const QString& file, QSize size)
{
    const QString key =
        file + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height());
    auto found = decoded.constFind(key);
    if (found == decoded.constEnd())
        found = decoded.insert(key, drawnpicture(file, size));
    return *found;
}

QPixmap portraitpicture(int index)
{
    if (index < 0 || index > 15)
        return QPixmap();
    return gamepicture(QStringLiteral("portraits/%1.svg").arg(index), QSize(50, 50));
}

QString portraitdescription(int index)
{
    if (index < 0 || index > 15)
        return QString();
    return QString::fromLatin1(portraitdescriptions[index]);
}
