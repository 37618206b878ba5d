#pragma once
// The fight's message line: a label whose text always fits its box. Lines break
// at blanks, and inside a word too long for a line (a long name); when the
// lines are more than the box holds, the lettering shrinks until they fit.

#include <QCache>
#include <QLabel>
#include <QStringList>
#include <QTextLayout>

#include <memory>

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
    // misses and refusals): the line keeps the texts it laid out last, for the
    // box's size and the label's own lettering, and draws them as they stand.
    static constexpr int keptlayouts = 32;
    mutable QCache<QString, Fitted> fitted;
    mutable QSize fittedsize;
    mutable QFont fittedfrom;
};
