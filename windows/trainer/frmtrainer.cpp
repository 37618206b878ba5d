#include "windows/trainer/frmtrainer.h"

#include "core/mods.h"
#include "core/names.h"
#include "platform/platform.h"
#include "windows/accessnames.h"
#include "windows/look.h"
#include "windows/menukeys.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOption>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>
#include <cmath>

namespace {

// One row a field: its bar's index, the caption, the chicken's field, the bar's
// range, and where the caption, the value and the bar stand (twips).
struct Row {
    int index;
    const char* caption;
    qint16 Ridezuz::*field;
    int minimum;
    int maximum;
    int captionleft;
    int captiontop;
    int valueleft;
    int barleft;
    int bartop;
};

//: The trainer's captions beside each bar's value (bold 10-point, room: 48 pixels): attack, defense, speed,
//: behavior, upgrade points, wins, money, hit points, most hit points, portrait, weapon, armor.
const Row rows[] = {
    {0, QT_TRANSLATE_NOOP("frmtrainer", "Att:"), &Ridezuz::attack, 1, 100, 480, 120, 1200, 480, 360},
    {1, QT_TRANSLATE_NOOP("frmtrainer", "Def:"), &Ridezuz::defense, 1, 100, 480, 600, 1200, 480, 840},
    {2, QT_TRANSLATE_NOOP("frmtrainer", "Dex:"), &Ridezuz::speed, 1, 100, 480, 1080, 1200, 480, 1320},
    {3, QT_TRANSLATE_NOOP("frmtrainer", "Beh:"), &Ridezuz::behavior, 1, 100, 480, 1560, 1200, 480, 1800},
    {4, QT_TRANSLATE_NOOP("frmtrainer", "Pnt:"), &Ridezuz::points, 0, 100, 480, 2040, 1200, 480, 2280},
    {5, QT_TRANSLATE_NOOP("frmtrainer", "Win:"), &Ridezuz::wins, 0, 999, 480, 2520, 1200, 480, 2760},
    {6, QT_TRANSLATE_NOOP("frmtrainer", "$$$:"), &Ridezuz::money, 0, 9990, 480, 3000, 1200, 480, 3240},
    {7, QT_TRANSLATE_NOOP("frmtrainer", "HP:"), &Ridezuz::hp, 1, 999, 1800, 120, 2520, 1800, 360},
    {8, QT_TRANSLATE_NOOP("frmtrainer", "Max:"), &Ridezuz::maxhp, 1, 999, 1800, 600, 2520, 1800, 840},
    {10, QT_TRANSLATE_NOOP("frmtrainer", "Pic:"), &Ridezuz::portrait, 0, 15, 1800, 1080, 2520, 1800, 1320},
    {11, QT_TRANSLATE_NOOP("frmtrainer", "Wpn:"), &Ridezuz::weapon, 0, 6, 1800, 1560, 2520, 1800, 1800},
    {12, QT_TRANSLATE_NOOP("frmtrainer", "Arm:"), &Ridezuz::armor, 0, 6, 1800, 2040, 2520, 1800, 2280},
};

QString indexed(const char* name, int index)
{
    return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(index);
}

// The desktop's own colours for a control that stands on the backdrop.
void plaincolours(QWidget* control)
{
    control->setPalette(QApplication::palette(control));
}

// The bars are only 9 pixels high: their thumbs stay small squares, as on the
// narrow bars of old, instead of the desktop's long minimum thumb. The bar the
// keys move wears a bright frame on the black backdrop.
class SmallThumbs : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_ScrollBarSliderMin)
            return px(135);
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ScrollBar && option->state.testFlag(State_HasFocus)) {
            painter->save();
            painter->setPen(QPen(QColor(255, 208, 0), 1));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
            painter->restore();
        }
    }
};

// The name box cleans what is typed or pasted as every name is cleaned; above
// all, a character that its length limit would cut in two is left out whole.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        pos = int(cleanname(input.left(pos)).size());
        input = cleanname(input);
        return Acceptable;
    }
};

// 1 .. n, from a fresh draw of the random source.
int randomupto(int n)
{
    return static_cast<int>(std::floor(platform().random() * n)) + 1;
}

} // namespace

frmtrainer::frmtrainer()
{
    setObjectName(QStringLiteral("frmtrainer"));
    //: The title of the stat editor that the passcode opens.
    setWindowTitle(tr("Zembrolt Trainer"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    const QFont windowfont = setwindowfont(this);

    menubar = new QMenuBar(this);
    menubar->setObjectName(QStringLiteral("menubar"));
    menubar->setNativeMenuBar(false);
    //: The trainer's menu bar; & marks the access key.
    QMenu* mnufile = menubar->addMenu(tr("&File"));
    mnufile->setObjectName(QStringLiteral("mnufile"));
    mnufile->menuAction()->setObjectName(QStringLiteral("mnufile"));
    //: The trainer's File menu: sets every bar to a random value. "Ridezuz" is the game's word for the chicken.
    QAction* mnugeneraterandomchicken = mnufile->addAction(tr("&Generate Random Ridezuz"));
    mnugeneraterandomchicken->setObjectName(QStringLiteral("mnugeneraterandomchicken"));
    mnugeneraterandomchicken->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    mnufile->addSeparator();
    //: The trainer's File menu: closes the trainer (Ctrl+X); & marks the access key.
    QAction* mnuexit = mnufile->addAction(tr("E&xit"));
    mnuexit->setObjectName(QStringLiteral("mnuexit"));
    mnuexit->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    //: The trainer's menu bar: an item of its own that shows the trainer's help box.
    QAction* mnuhelp = menubar->addAction(tr("&Help"));
    mnuhelp->setObjectName(QStringLiteral("mnuhelp"));
    connect(mnugeneraterandomchicken, &QAction::triggered, this, &frmtrainer::mnugeneraterandomchicken_click);
    connect(mnuexit, &QAction::triggered, this, &frmtrainer::mnuexit_click);
    connect(mnuhelp, &QAction::triggered, this, &frmtrainer::mnuhelp_click);

    // The window's own drawing area, under the menu bar.
    backdrop = new QWidget(this);
    backdrop->setObjectName(QStringLiteral("backdrop"));
    backdrop->setFixedSize(px(3435), px(4155));
    paintbackground(backdrop, Qt::black);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menubar);
    layout->addWidget(backdrop);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const QFont rowfont = arial(9.75, true);
    auto* barstyle = new SmallThumbs;
    barstyle->setParent(this);
    for (const Row& row : rows) {
        QLabel* caption =
            textlabel(backdrop, indexed("Label3", row.index), tr(row.caption), rowfont, QColor(0, 192, 0));
        caption->move(px(row.captionleft), px(row.captiontop));
        caption->adjustSize();

        QScrollBar* bar = new QScrollBar(Qt::Horizontal, backdrop);
        bar->setObjectName(indexed("scroll1", row.index));
        bar->setGeometry(px(row.barleft), px(row.bartop), px(1095), px(135));
        bar->setRange(row.minimum, row.maximum);
        bar->setSingleStep(1);
        bar->setPageStep(std::max(1, (row.maximum - row.minimum) / 10));
        // The keys move a value: Right, Up and Page Up raise it, Left, Down and
        // Page Down lower it, Home and End go to its ends. Tab takes the bars
        // in the order they stand, column by column, then the name box.
        bar->setInvertedControls(false);
        bar->setFocusPolicy(Qt::StrongFocus);
        bar->setStyle(barstyle);
        plaincolours(bar);
        scroll1[row.index] = bar;

        Label1[row.index] =
            textlabel(backdrop, indexed("Label1", row.index), QString::number(bar->value()), rowfont, silver);
        Label1[row.index]->move(px(row.valueleft), px(row.captiontop));
        Label1[row.index]->adjustSize();
        connect(bar, &QScrollBar::valueChanged, this, [this, index = row.index] { scroll1_change(index); });
    }

    Text1 = new QLineEdit(backdrop);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(px(1800), px(3120), px(1215), px(285));
    Text1->setFont(arial(8.25));
    Text1->setValidator(new NameValidator(Text1));
    plaincolours(Text1);
    menukeysfirst(this);

    Label2 = textlabel(backdrop, QStringLiteral("Label2"),
                       //: In red at the trainer's foot, wrapped in 217 x 41 pixels (three lines of 8-point type).
                       tr("WARNING:  An edited chicken will not be able to enter a multiplayer tournament!"),
                       windowfont, QColor(255, 0, 0));
    Label2->setGeometry(px(240), px(3600), px(3255), px(615));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The keys start on the first bar.
    scroll1[0]->setFocus();

    adjustSize();
    centreonscreen(this);
    load();
}

void frmtrainer::load()
{
    ontop(this);
    fadeback(backdrop);
    const Ridezuz& r = mods.ridezuz;
    // A value outside a bar's range stands at the bar's nearest end.
    for (const Row& row : rows)
        scroll1[row.index]->setValue(r.*row.field);
    // Typing stops at 20 characters. A longer name from New Game is shown whole
    // and can be shortened, but nothing can be typed until it is under 20.
    Text1->setMaxLength(std::max<int>(20, r.name.size()));
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& text) {
        // A new limit sets the text again, which would put the cursor at the end.
        const int limit = std::max<int>(20, text.size());
        if (Text1->maxLength() == limit)
            return;
        const int cursor = Text1->cursorPosition();
        Text1->setMaxLength(limit);
        Text1->setCursorPosition(cursor);
    });
    Text1->setText(r.name);
    nameaccessibly(this);
}

void frmtrainer::scroll1_change(int index)
{
    Label1[index]->setText(QString::number(scroll1[index]->value()));
    Label1[index]->adjustSize();
}

void frmtrainer::mnugeneraterandomchicken_click()
{
    for (int index = 0; index <= 4; ++index)
        scroll1[index]->setValue(randomupto(100));
    scroll1[8]->setValue(randomupto(999));
    scroll1[7]->setValue(scroll1[8]->value());
    scroll1[10]->setValue(randomupto(15));
    scroll1[11]->setValue(randomupto(6));
    scroll1[12]->setValue(randomupto(6));
}

void frmtrainer::mnuexit_click()
{
    close();
}

void frmtrainer::mnuhelp_click()
{
    //: The trainer's help box.
    tell(tr("Use the scroll bars below to edit your chicken.  You can also create a random "
            "chicken.  Remember that any chickens created will not be able to enter "
            "multiplayer mode."),
         //: The title of the trainer's help box.
         tr("Help"), Icon::information);
}

void frmtrainer::closeEvent(QCloseEvent* event)
{
    //: A yes/no box when the trainer closes: Yes keeps the edited chicken.
    if (ask(tr("Do you wish to use this chicken?"), tr("Exit the trainer?")))
        usechicken();
    // Either answer closes the window.
    event->accept();
}

void frmtrainer::reject()
{
    close();
}

void frmtrainer::usechicken()
{
    Ridezuz& r = mods.ridezuz;
    r.edited = 1;
    for (const Row& row : rows)
        r.*row.field = static_cast<qint16>(scroll1[row.index]->value());
    r.name = cleanname(Text1->text());
}
