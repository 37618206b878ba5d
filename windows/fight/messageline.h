#pragma once
// The fight's message line: a label whose text always fits its box. Lines break
// at blanks, and inside a word too long for a line (a long name); when the
// lines are more than the box holds, the lettering shrinks until they fit.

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
    // The text laid out in the lettering that fits the box.
    const QTextLayout& shownlayout() const;

    // The lines last laid out (laidout, in the lettering fitted), for this text
    // in this size and this lettering of the label's own: the line is painted
    // more often than its text changes, and drawn from them as they stand.
    mutable std::unique_ptr<QTextLayout> laidout;
    mutable QString fittedtext;
    mutable QSize fittedsize;
    mutable QFont fittedfrom;
    mutable QFont fitted;
};
