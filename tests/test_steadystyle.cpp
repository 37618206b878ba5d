// The game's style draws with one lasting palette for each set of colours: a
// window shown again finds the style's pictures of its controls under the
// same keys instead of leaving new ones behind at every showing.

#include "harness.h"

#include "windows/fight/frmfight.h"
#include "windows/steadystyle.h"

#include <QPainter>
#include <QSet>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTimer>

namespace {

// The style under the game's: records the palettes it is asked to draw with.
class recordingstyle : public QProxyStyle {
public:
    recordingstyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        keys.insert(option->palette.cacheKey());
        groups.append(option->palette.currentColorGroup());
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    mutable QSet<qint64> keys;
    mutable QList<QPalette::ColorGroup> groups;
};

// A button's face drawn with a palette of these colours, made afresh.
void drawbutton(QStyle& style, const QColor& button, QPalette::ColorGroup group = QPalette::Active)
{
    QStyleOptionButton option;
    option.rect = QRect(0, 0, 40, 20);
    option.palette = QApplication::palette();
    option.palette.setColor(QPalette::Button, button);
    option.palette.setCurrentColorGroup(group);
    QImage image(40, 20, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    style.drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter);
}

} // namespace

class SteadyStyleTest : public QObject {
    Q_OBJECT

private slots:
    void init() { freshgame(); }

    void samecoloursdrawwithonepalette()
    {
        auto* recorder = new recordingstyle;
        SteadyStyle style(recorder);
        drawbutton(style, Qt::red);
        drawbutton(style, Qt::red);
        QCOMPARE(recorder->keys.size(), 1);
        drawbutton(style, Qt::green);
        QCOMPARE(recorder->keys.size(), 2);
    }

    // The group a control is drawn from (a disabled one's) is kept.
    void colourgroupkept()
    {
        auto* recorder = new recordingstyle;
        SteadyStyle style(recorder);
        drawbutton(style, Qt::red, QPalette::Disabled);
        drawbutton(style, Qt::red, QPalette::Active);
        QCOMPARE(recorder->groups, (QList<QPalette::ColorGroup>{QPalette::Disabled, QPalette::Active}));
    }

    // Match after match, the fight window's controls are drawn with the
    // palettes of the first.
    void fightshownagaindrawswiththesamepalettes()
    {
        auto* recorder = new recordingstyle;
        QApplication::setStyle(new SteadyStyle(recorder));
        givechicken();
        mods.opponent = {QStringLiteral("Spud"), 100, 6, 5, 95, 80, 7};
        mods.tournament = Tournament::city;
        QSet<qint64> first;
        for (int showing = 0; showing < 3; ++showing) {
            frmfight w;
            w.tmr1->stop();
            w.tmr2->stop();
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.grab();
            if (showing == 0)
                first = recorder->keys;
        }
        QVERIFY(!first.isEmpty());
        QCOMPARE(recorder->keys, first);
    }
};

ZEMBROLT_TEST_MAIN(SteadyStyleTest)
#include "test_steadystyle.moc"
