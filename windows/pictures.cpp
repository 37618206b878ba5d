#include "windows/pictures.h"

#include "core/subs.h"
#include "persist/diskfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

QHash<QString, QPixmap> decoded;

// The portraits as tools/make_art.py draws them.
//: What a portrait shows, said by a screen reader in the portrait chooser, the status card and the fight.
const char* const portraitdescriptions[16] = {
    QT_TRANSLATE_NOOP("pictures", "farmyard red hen, bright-eyed and ready"),
    QT_TRANSLATE_NOOP("pictures", "brawler with a red bandana"),
    QT_TRANSLATE_NOOP("pictures", "soldier in a steel helmet"),
    QT_TRANSLATE_NOOP("pictures", "pirate with an eye patch and a gold earring"),
    QT_TRANSLATE_NOOP("pictures", "hen with sunglasses and a gold chain"),
    QT_TRANSLATE_NOOP("pictures", "dandy with a crown of feathers and a bow tie"),
    QT_TRANSLATE_NOOP("pictures", "scarred veteran with a medal"),
    QT_TRANSLATE_NOOP("pictures", "punk with a green mohawk"),
    QT_TRANSLATE_NOOP("pictures", "boxer in a white sweatband"),
    QT_TRANSLATE_NOOP("pictures", "fluffy silkie with a monocle"),
    QT_TRANSLATE_NOOP("pictures", "kid in a baseball cap"),
    QT_TRANSLATE_NOOP("pictures", "loud rooster with a tall comb, shouting"),
    QT_TRANSLATE_NOOP("pictures", "ninja in a black mask"),
    QT_TRANSLATE_NOOP("pictures", "viking in a horned helmet"),
    QT_TRANSLATE_NOOP("pictures", "tough old bird with a bandage and a cigar"),
    QT_TRANSLATE_NOOP("pictures", "black armoured bird with burning eyes"),
};

// The sizes an icon is drawn at.
const int iconsizes[] = {16, 24, 32, 48, 64, 128, 256};

// The game folder's file, read only when it is a regular file: a pipe, a
// device or a folder in its place gives an empty picture at once. Every
// picture is a PNG, which Qt reads itself; left to guess, the reader would
// first load every image plugin installed to ask each whether it reads PNG.
QImage readpicture(const QString& file)
{
    QFile opened;
    if (!openregularfile(gamefolder() + file, opened))
        return QImage();
    QImageReader reader(&opened, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

QPixmap loadpicture(const QString& name)
{
    // A screen at 1x shows the picture drawn at 2x, scaled down where it is
    // shown, as it always has; beyond 4x, the 4x picture is scaled up.
    const int scale = std::clamp(int(std::ceil(qApp->devicePixelRatio())), 2, 4);
    QPixmap pixmap = QPixmap::fromImage(readpicture(name + QStringLiteral("@%1x.png").arg(scale)));
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

QPixmap gamepicture(const QString& name)
{
    auto found = decoded.constFind(name);
    if (found == decoded.constEnd())
        found = decoded.insert(name, loadpicture(name));
    return *found;
}

void keepasshown(QLabel* label)
{
    if (label->pixmap().devicePixelRatio() <= qApp->devicePixelRatio())
        return;
    label->setPixmap(label->grab());
}

QRect differingpart(const QImage& one, const QImage& other)
{
    // No copy for a picture already in this format.
    const QImage first = one.convertToFormat(QImage::Format_ARGB32);
    const QImage second = other.convertToFormat(QImage::Format_ARGB32);
    QRect pixels;
    for (int y = 0; y < first.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        const auto* otherrow = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        int left = 0;
        while (left < first.width() && row[left] == otherrow[left])
            ++left;
        if (left == first.width())
            continue;
        int right = first.width() - 1;
        while (row[right] == otherrow[right])
            --right;
        pixels |= QRect(left, y, right - left + 1, 1);
    }
    const qreal ratio = one.devicePixelRatio();
    return QRectF(pixels.x() / ratio, pixels.y() / ratio, pixels.width() / ratio, pixels.height() / ratio)
        .toAlignedRect();
}

QIcon windowicon()
{
    QIcon icon;
    for (const int size : iconsizes) {
        const QImage image = readpicture(QStringLiteral("icon-%1.png").arg(size));
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QPixmap portraitpicture(int index)
{
    if (index < 0 || index > 15)
        return QPixmap();
    return gamepicture(QStringLiteral("portraits/%1").arg(index));
}

QString portraitdescription(int index)
{
    if (index < 0 || index > 15)
        return QString();
    return QCoreApplication::translate("pictures", portraitdescriptions[index]);
}
