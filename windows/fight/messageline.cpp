#include "windows/fight/messageline.h"

#include "windows/look.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Lays the text out in lines no wider than width, one under the other; the
// height they take.
qreal breaklines(QTextLayout& text, qreal width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text.setTextOption(option);
    qreal height = 0;
    text.beginLayout();
    for (QTextLine line = text.createLine(); line.isValid(); line = text.createLine()) {
        // The width has to be set before the height is read: it decides which characters the line
        // takes, and so where the next createLine starts.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    text.endLayout();
    return height;
}

// The part of the box the laid-out letters cover: each line's advance and
// height, widened by what a letter may reach past its advance (the lettering's
// bearings) and by a pixel of smoothing all round.
QRect inkof(const QTextLayout& text, const QFont& font, const QPaintDevice* device)
{
    const QFontMetricsF metrics(font, device);
    const qreal beyond = std::max({0.0, -metrics.minLeftBearing(), -metrics.minRightBearing()}) + 1;
    QRectF inked;
    for (int index = 0; index < text.lineCount(); ++index) {
        const QTextLine line = text.lineAt(index);
        if (line.textLength() > 0)
            inked |= line.naturalTextRect().adjusted(-beyond, -1, beyond, 1);
    }
    return inked.toAlignedRect();
}

} // namespace

MessageLine::MessageLine(QWidget* parent, const QFont& font, const QColor& colour)
    : QLabel(parent)
{
    fitted.setMaxCost(keptlayouts);
    pictures.setMaxCost(keptpixels);
    ownsitsbox(this, font, colour);
}

void MessageLine::setText(const QString& text)
{
    if (text == this->text())
        return;
    const QRect was = inkedpart();
    // The label itself would repaint its whole box for the new text.
    setAttribute(Qt::WA_UpdatesDisabled);
    QLabel::setText(text);
    setAttribute(Qt::WA_UpdatesDisabled, false);
    update(was | inkedpart());
}

const MessageLine::Fitted& MessageLine::shownlayout() const
{
    if (size() != fittedsize || font() != fittedfont) {
        fitted.clear();
        pictures.clear();
        fittedsize = size();
        fittedfont = font();
    }
    if (const Fitted* known = fitted.object(text()))
        return *known;
    auto* laying = new Fitted;
    QFont shrinking = font();
    for (;;) {
        laying->lines = std::make_unique<QTextLayout>(text(), shrinking, const_cast<MessageLine*>(this));
        if (breaklines(*laying->lines, width()) <= height() || shrinking.pointSizeF() <= 1.0)
            break;
        shrinking.setPointSizeF(shrinking.pointSizeF() - 0.25);
    }
    laying->font = shrinking;
    laying->inked = inkof(*laying->lines, shrinking, this) & rect();
    fitted.insert(text(), laying);
    return *laying;
}

QFont MessageLine::shownfont() const
{
    return shownlayout().font;
}

QStringList MessageLine::shownlines() const
{
    const QTextLayout& lines = *shownlayout().lines;
    QStringList shown;
    for (int index = 0; index < lines.lineCount(); ++index) {
        const QTextLine line = lines.lineAt(index);
        shown << text().mid(line.textStart(), line.textLength());
    }
    return shown;
}

QRect MessageLine::inkedpart() const
{
    return shownlayout().inked;
}

const QPixmap& MessageLine::barepicture(qreal ratio) const
{
    bool redrawn = false;
    const QPixmap& picture = bare.picture(this, ratio, &redrawn);
    const QRgb colour = palette().color(QPalette::WindowText).rgba();
    if (redrawn || colour != keptcolour) {
        pictures.clear();
        keptcolour = colour;
    }
    return picture;
}

const QPixmap* MessageLine::keptpicture(const Fitted& shown, qreal ratio) const
{
    if (const QPixmap* kept = pictures.object(text()))
        return kept;
    // A picture beyond the bound would be let go as soon as it was kept.
    const QSize pixels = shown.inked.size() * ratio;
    const int cost = pixels.width() * pixels.height();
    if (cost == 0 || cost > pictures.maxCost())
        return nullptr;
    auto* drawn = new QPixmap(pixels);
    drawn->setDevicePixelRatio(ratio);
    QPainter painter(drawn);
    painter.translate(-shown.inked.topLeft());
    painter.drawPixmap(0, 0, barepicture(ratio));
    painter.setPen(palette().color(QPalette::WindowText));
    shown.lines->draw(&painter, QPointF(0, 0));
    painter.end();
    pictures.insert(text(), drawn, cost);
    return drawn;
}

void MessageLine::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The screen's pixels to a unit, from what the painter paints on rather
    // than from another query of the screen.
    const QPaintDevice* screen = painter.paintEngine()->paintDevice();
    const qreal ratio = screen ? screen->devicePixelRatioF() : devicePixelRatioF();
    // A picture drawn apart matches the screen pixel for pixel only where the
    // screen has whole pixels to a unit; elsewhere the backdrop is painted
    // directly.
    const Fitted& shown = shownlayout();
    if (ratio == std::floor(ratio)) {
        painter.drawPixmap(0, 0, barepicture(ratio));
        if (const QPixmap* kept = keptpicture(shown, ratio)) {
            painter.drawPixmap(shown.inked.topLeft(), *kept);
            return;
        }
    } else {
        paintbackdrop(painter, this, event->region());
    }
    painter.setPen(palette().color(QPalette::WindowText));
    shown.lines->draw(&painter, QPointF(0, 0));
}
