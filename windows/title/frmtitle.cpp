/*
 * Builds the main window around the title picture and the menu bar, and ties menu items to the
 * functions that run them. showmain creates the window on first use and afterwards shows the one
 * already loaded, found through a pointer that the constructor sets and the destructor clears. The
 * command rows gathered from the folder's other sources become signal connections during
 * construction. Closing asks a yes/no question before the program ends.
 */
#include "windows/title/frmtitle.h"

#include "core/cues.h"
#include "core/menus.h"
#include "core/mods.h"
#include "core/rules.h"
#include "platform/platform.h"
#include "windows/accessiblepress.h"
#include "windows/accessnames.h"
#include "windows/heldkeys.h"
#include "windows/look.h"
#include "windows/menuitems.h"
#include "windows/pictures.h"
#include "windows/title/commands.h"

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace {
frmtitle* loaded = nullptr;
}

frmtitle::frmtitle()
{
    loaded = this;
    setObjectName(QStringLiteral("frmtitle"));
    //: The main window's title: %1 the game's version ("2.15").
    setWindowTitle(tr("Zembrolt! - Version %1").arg(QStringLiteral(ZEMBROLT_VERSION)));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picture"));
    paintbackground(picture, Qt::black);
    picture->setAlignment(Qt::AlignCenter);
    picture->setFixedSize(302, 96);
    picture->setPixmap(loadpicture(QStringLiteral("title")));
    keepasshown(picture);
    setCentralWidget(picture);

    accessiblemenuitems();
    accessiblebuttons();
    deliverheldkeysaspressed();
    menuBar()->setNativeMenuBar(false);
    for (QMenu* menu : menus::topmenus())
        menuBar()->addMenu(menu);
    connectcommands();
    // F10 opens the menu bar's first menu, as on the common desktops.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(menuBar()->actions().constFirst()); });

    // Comes after the picture and the menus are in place, because the hint is worked out from what
    // the window holds at this moment.
    setFixedSize(sizeHint());
    load();
}

void frmtitle::load()
{
    ontop(this);
    lockmenus();
    restoresounds();
    nameaccessibly(this);
}

frmtitle::~frmtitle()
{
    // A newer window may have taken over the pointer; destroying an older one must not clear it.
    if (loaded == this)
        loaded = nullptr;
}

frmtitle* frmtitle::current()
{
    return loaded;
}

void frmtitle::showmain()
{
    frmtitle* window = loaded;
    // The constructor stores the new window in the pointer itself. Centring only here leaves a
    // window shown again where the player moved it.
    if (!window) {
        window = new frmtitle;
        centreonscreen(window);
    }
    window->show();
    window->activateWindow();
}

CommandRows frmtitle::commandrows()
{
    CommandRows rows = {
        {QStringLiteral("mnusounds"), togglesounds},
        {QStringLiteral("mnuend"), [this] { close(); }},
    };
    for (CommandRows (*part)() : {newgamecommands, statuscommands, filecommands, trainingcommands, storecommands,
                                  convertcommands, tournamentcommands, helpcommands})
        for (CommandRow& row : part())
            rows.push_back(std::move(row));
    return rows;
}

void frmtitle::connectcommands()
{
    // With this window as context, the connections end when it is destroyed, so the Quit row's
    // captured pointer is not used afterwards.
    for (const CommandRow& row : commandrows())
        connect(menus::item(row.item), &QAction::triggered, this, row.run);
    // Once the switch has flipped, a screen reader hears its new state.
    QAction* sounds = menus::item(QStringLiteral("mnusounds"));
    // Slots run in the order they were connected, so this one must stay after the row that runs
    // togglesounds.
    connect(sounds, &QAction::triggered, this, [sounds] {
        QAccessible::State checked;
        // Marks which state changed, not its new value, so it is set when sounds go off too.
        checked.checked = true;
        QAccessibleStateChangeEvent changed(sounds, checked);
        QAccessible::updateAccessibility(&changed);
    });
}

void frmtitle::closeEvent(QCloseEvent* event)
{
    //: A yes/no box when the main window closes (Quit, Ctrl+Q or its close button).
    if (!ask(tr("Are you sure you want to exit?"), tr("Exit the game?"))) {
        event->ignore();
        return;
    }
    event->accept();
    platform().endprogram();
}
