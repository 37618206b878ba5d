#pragma once
// The fight's message line: a label whose text always fits its box. Lines break
// at blanks, and inside a word too long for a line (a long name); when the
// lines are more than the box holds, the lettering shrinks until they fit. The
// line paints its part of the window's backdrop beneath the text itself.
//
// Kept fast on purpose: at speed 100 with blows landing the fight shows about
// 20 new texts a second. A text costs one layout and one drawing of its
// letters, onto a picture of its inked part over the bare backdrop: the part
// of the box with ink is known from the layout, only the rectangle that holds
// the old and the new text's ink is repainted and sent to the X server (one
// rectangle, one request to the server), and beneath it the backdrop is one
// copy from a picture of the bare backdrop. A fight's texts come back often
// (misses, refusals, and blows with the few damages a roll gives): the line
// keeps the last 160 texts laid out and the last texts drawn (up to a bound on
// their pixels), and a text shown again costs two copies. Measured with
// callgrind (zembrolt_bench landing): a new text is about 200k instructions
// (its layout 50k, its drawing 150k, most of it Qt blending each letter's
// pixels) against 10k for one kept; keeping every text from its first showing
// and more of them took 10 s of the landing fight from 100.9M to 87.8M
// instructions, 474k to 406k a blow, with a bound of 2.4 MB of pictures, which
// a long fight fills; the bound is a quarter of that (0.6 MB, about 25 texts
// of a blow's size at 1x), which keeps about two thirds of the gain (the line
// drew each new text twice and
// compared two pictures of the whole box before the step ahead of that, about
// 360k a text). Kept by lines rather than whole texts: 88.5M, no better. A
// trial build that drew no new text and no new hit points put the landing
// fight at about 1.3 times its floor against 1.6 with them.
// tests/test_fightpaint.cpp guards the look (messagelinelooksasdrawnafresh,
// everytextlooksasdrawnstraight), the inked part (inkedpartholdstheletters)
// and the part repainted (amessagerepaintsonlyitsink).

#include "windows/fight/barebackdrop.h"

#include <QCache>
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QTextLayout>

#include <memory>

class QPainter;
class QRegion;

class MessageLine : public QLabel {
public:
    MessageLine(QWidget* parent, const QFont& font, const QColor& colour);

    // Shows the text, repainting only the rectangle that holds what it and the
    // text before ink.
    void setText(const QString& text);

    // The lettering the text is drawn in, and its lines as drawn.
    QFont shownfont() const;
    QStringList shownlines() const;
    // The part of the box where the text shown has ink.
    QRect inkedpart() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A text laid out in lines, in the lettering that fits the box, and the
    // part of the box its letters cover.
    struct Fitted {
        std::unique_ptr<QTextLayout> lines;
        QFont font;
        QRect inked;
    };
    const Fitted& shownlayout() const;

    // A fight says the same few things over and over (each side's misses and
    // refusals, its blows with the few damages a roll gives): the line keeps
    // the texts it laid out last for as long as the box and the lettering stay
    // the same.
    static constexpr int keptlayouts = 160;
    mutable QCache<QString, Fitted> fitted;
    mutable QSize fittedsize;
    mutable QFont fittedfont;

    // The backdrop alone beneath the line, and the lettering's colour the
    // kept pictures were drawn in.
    mutable BareBackdrop bare;
    mutable QRgb keptcolour = 0;
    const QPixmap& barepicture(qreal ratio) const;

    // Each text is drawn once, its inked part over the bare backdrop, and
    // kept: shown again it costs one copy more. The last texts shown, up to a
    // bound on their pixels (0.6 MB; at 1x about 25 texts of a blow's size),
    // for as long as the bare backdrop stays the same.
    static constexpr int keptpixels = 150'000;
    mutable QCache<QString, QPixmap> pictures;
    const QPixmap* keptpicture(const Fitted& shown, qreal ratio) const;
};
