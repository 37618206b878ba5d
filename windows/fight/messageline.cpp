#include "windows/fight/messageline.h"

#include <QPainter>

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
    fitted.setMaxCost(keptlayouts);
    setTextFormat(Qt::PlainText);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    setPalette(colours);
}

const MessageLine::Fitted& MessageLine::shownlayout() const
{
    // Another size or lettering fits every text anew.
    if (fittedsize != size() || fittedfrom != font()) {
        fitted.clear();
        fittedsize = size();
        fittedfrom = font();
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

void MessageLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    shownlayout().lines->draw(&painter, QPointF(0, 0));
}
