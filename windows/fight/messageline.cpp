/*
 * Paints a message in two cached stages: shownlayout breaks the text into lines at a size that
 * fits, and shownpicture turns that layout into a picture of its inked part. Both caches are keyed
 * by text alone, so what else the results depend on is kept in keptfor, and forgetchanged must run
 * before either cache is read. paintEvent lays the inked part over the bare backdrop, or paints
 * straight from the layout on a screen with a fractional ratio.
 */
#include "windows/fight/messageline.h"

#include "windows/look.h"
#include "windows/pictures.h"

#include <QPaintEvent>
#include <QPainter>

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

} // namespace

MessageLine::MessageLine(QWidget* parent, const QFont& font, const QColor& colour)
    : QLabel(parent)
{
    // Entries go in at the default cost of 1, so these limits count texts; beyond them the least
    // recently used goes first.
    fitted.setMaxCost(keptlayouts);
    pictures.setMaxCost(keptpictures);
    // Every pixel of the box is the line's own.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setTextFormat(Qt::PlainText);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    setPalette(colours);
}

void MessageLine::forgetchanged() const
{
    const Look now = look();
    if (now == keptfor)
        return;
    fitted.clear();
    pictures.clear();
    bare = QPixmap();
    keptfor = now;
}

// The cache owns the result: a later insert or a changed look may delete it, so the reference is
// for immediate use only.
const MessageLine::Fitted& MessageLine::shownlayout() const
{
    forgetchanged();
    if (const Fitted* known = fitted.object(text()))
        return *known;
    auto* laying = new Fitted;
    QFont shrinking = font();
    // Each pass lays the text out afresh a quarter point smaller, say 9, 8.75, 8.5, until the
    // lines fit. At 1 point or less it stops even if they do not, so the loop ends for a box too
    // small for its text.
    for (;;) {
        laying->lines = std::make_unique<QTextLayout>(text(), shrinking, const_cast<MessageLine*>(this));
        if (breaklines(*laying->lines, width()) <= height() || shrinking.pointSizeF() <= 1.0)
            break;
        shrinking.setPointSizeF(shrinking.pointSizeF() - 0.25);
    }
    laying->font = shrinking;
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

MessageLine::Look MessageLine::look() const
{
    return {size(),
            font(),
            devicePixelRatioF(),
            mapTo(window(), QPoint()),
            window()->palette().brush(QPalette::Window).texture().cacheKey(),
            window()->palette().color(QPalette::Window).rgba(),
            palette().color(QPalette::WindowText).rgba()};
}

void MessageLine::paintlook(QPainter& painter, const QRegion& region) const
{
    paintbackdrop(painter, this, region);
    painter.setPen(palette().color(QPalette::WindowText));
    shownlayout().lines->draw(&painter, QPointF(0, 0));
}

const MessageLine::Shown& MessageLine::shownpicture() const
{
    forgetchanged();
    const qreal ratio = keptfor.ratio;
    if (bare.isNull()) {
        bare = QPixmap(size() * ratio);
        bare.setDevicePixelRatio(ratio);
        QPainter painter(&bare);
        paintbackdrop(painter, this, rect());
    }
    if (const Shown* known = pictures.object(text()))
        return *known;
    QPixmap whole(size() * ratio);
    whole.setDevicePixelRatio(ratio);
    QPainter painter(&whole);
    paintlook(painter, rect());
    painter.end();
    auto* shown = new Shown;
    const QRect inked = differingpart(whole.toImage(), bare.toImage());
    if (!inked.isEmpty()) {
        // The inked area is in logical units and the copy needs device pixels: at ratio 2, an area
        // of 30 by 8 at (10, 4) is cut as 60 by 16 at (20, 8). A text without ink leaves part
        // null, which draws nothing.
        shown->at = inked.topLeft();
        shown->part = whole.copy(QRect(inked.topLeft() * ratio, inked.size() * ratio));
        shown->part.setDevicePixelRatio(ratio);
    }
    pictures.insert(text(), shown);
    return *shown;
}

void MessageLine::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // A picture drawn apart matches the screen pixel for pixel only where the
    // screen has whole pixels to a unit; elsewhere the line paints directly.
    const qreal ratio = devicePixelRatioF();
    if (ratio != std::floor(ratio)) {
        paintlook(painter, event->region());
        return;
    }
    const Shown& shown = shownpicture();
    painter.drawPixmap(0, 0, bare);
    painter.drawPixmap(shown.at, shown.part);
}
