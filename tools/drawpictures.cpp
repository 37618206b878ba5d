// Draws the game's vector pictures once, on the build machine, into the PNG
// files the game loads: every SVG of the data folder (and of its portraits/)
// at twice, three and four times its own size, as "<name>@2x.png" and so on,
// and the program's icon at the sizes a desktop asks a window for, as
// "icon-<size>.png". The pictures are drawn exactly as the game drew them on
// screen itself, so they look the same pixel for pixel. It also draws the
// Windows installer's side picture, "setup-finish.bmp", from the icon and the
// trophy.
//   drawpictures <data folder> <output folder>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

const int scales[] = {2, 3, 4};
const int iconsizes[] = {16, 24, 32, 48, 64, 128, 256};

QImage draw(QSvgRenderer& renderer, QSize size, int scale)
{
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

bool save(const QImage& image, const QString& file)
{
    if (image.save(file, "PNG"))
        return true;
    std::fprintf(stderr, "drawpictures: cannot write %s\n", qPrintable(file));
    return false;
}

// The side of the installer's finish page, at the size the page gives it
// (164 by 314 pixels), as a Windows bitmap without transparency: the game's
// icon and its trophy on the title's dark red.
bool drawsetuppicture(const QDir& data, const QString& file)
{
    QSvgRenderer icon(data.filePath(QStringLiteral("icon.svg")));
    QSvgRenderer trophy(data.filePath(QStringLiteral("trophy.svg")));
    if (!icon.isValid() || !trophy.isValid()) {
        std::fprintf(stderr, "drawpictures: the installer's picture needs icon.svg and trophy.svg\n");
        return false;
    }
    QImage image(164, 314, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient back(0, 0, 0, image.height());
    back.setColorAt(0, QColor(0x5a, 0x0a, 0x0a));
    back.setColorAt(1, QColor(0x3a, 0x14, 0x06));
    painter.fillRect(image.rect(), back);
    painter.setRenderHint(QPainter::Antialiasing);
    icon.render(&painter, QRectF(14, 28, 136, 136));
    trophy.render(&painter, QRectF(50, 196, 64, 64));
    painter.end();
    if (image.convertToFormat(QImage::Format_RGB888).save(file, "BMP"))
        return true;
    std::fprintf(stderr, "drawpictures: cannot write %s\n", qPrintable(file));
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: drawpictures <data folder> <output folder>\n");
        return 2;
    }
    // Fonts are needed for the titles' lettering; no screen is.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir data(QString::fromLocal8Bit(argv[1]));
    const QDir output(QString::fromLocal8Bit(argv[2]));
    bool ok = true;
    for (const QString& folder : {QString(), QStringLiteral("portraits")}) {
        output.mkpath(folder.isEmpty() ? QStringLiteral(".") : folder);
        const QDir source(data.filePath(folder));
        for (const QString& name : source.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name)) {
            QSvgRenderer renderer(source.filePath(name));
            if (!renderer.isValid()) {
                std::fprintf(stderr, "drawpictures: %s is not a picture\n", qPrintable(source.filePath(name)));
                return 1;
            }
            const QString base = QFileInfo(name).completeBaseName();
            const QString stem = output.filePath(folder.isEmpty() ? base : folder + QLatin1Char('/') + base);
            if (folder.isEmpty() && name == QLatin1String("icon.svg")) {
                for (const int size : iconsizes)
                    ok = save(draw(renderer, QSize(size, size), 1), stem + QStringLiteral("-%1.png").arg(size)) && ok;
                continue;
            }
            for (const int scale : scales)
                ok = save(draw(renderer, renderer.defaultSize(), scale), stem + QStringLiteral("@%1x.png").arg(scale))
                     && ok;
        }
    }
    ok = drawsetuppicture(data, output.filePath(QStringLiteral("setup-finish.bmp"))) && ok;
    return ok ? 0 : 1;
}
