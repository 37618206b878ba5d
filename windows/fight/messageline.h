#pragma once
// The fight's message line: a label whose text always fits its box. Lines break
// at blanks, and inside a word too long for a line (a long name); when the
// lines are more than the box holds, the lettering shrinks until they fit. The
// line paints its part of the window's backdrop beneath the text itself.

#include <QCache>
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QStringList>
#include <QTextLayout>

#include <memory>

class QPainter;
class QRegion;

class MessageLine : public QLabel {
public:
    MessageLine(QWidget* parent, const QFont& font, const QColor& colour);

    // The lettering the text is drawn in, and its lines as drawn.
    QFont shownfont() const;
    QStringList shownlines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A text laid out in lines, in the lettering that fits the box.
    struct Fitted {
        std::unique_ptr<QTextLayout> lines;
        QFont font;
    };
    const Fitted& shownlayout() const;

    // A fight says the same few things over and over (each side's blows, its
    // misses and refusals): the line keeps the texts it laid out last, and the
    // pictures it drew of its last few, for as long as what they were made for
    // stays the same.
    static constexpr int keptlayouts = 32;
    mutable QCache<QString, Fitted> fitted;

    // The backdrop and the text over it, as painted on the screen.
    void paintlook(QPainter& painter, const QRegion& region) const;
    // The same, drawn once for the text at the screen's pixels and kept as the
    // part where the text has ink, over a picture of the bare backdrop: a
    // fight's next repaint of the line is two copies.
    struct Shown {
        QPixmap part;
        QPoint at;
    };
    const Shown& shownpicture() const;
    static constexpr int keptpictures = 8;
    mutable QCache<QString, Shown> pictures;
    mutable QPixmap bare; // the backdrop alone, drawn when first needed

    // What the kept layouts and pictures were made for, besides their texts.
    struct Look {
        QSize size;
        QFont font;
        qreal ratio = 0;
        QPoint place;        // in the window, whose backdrop lies beneath
        qint64 backdrop = 0; // the window's picture
        QRgb ground = 0;     // its colour, where it has no picture
        QRgb colour = 0;
        bool operator==(const Look& other) const
        {
            return size == other.size && font == other.font && ratio == other.ratio && place == other.place
                   && backdrop == other.backdrop && ground == other.ground && colour == other.colour;
        }
    };
    Look look() const;
    mutable Look keptfor;
    // Lets go of every layout and picture kept when the look has changed.
    void forgetchanged() const;
};
