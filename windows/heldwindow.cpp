/*
 * Tells the window system's close from the game's own by the event being spontaneous, and swallows
 * Escape before QDialog can reject on it; other keys pass through.
 */
#include "windows/heldwindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

void HeldWindow::closeEvent(QCloseEvent* event)
{
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    // An unloaded window ticks no more.
    for (QTimer* timer : findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
        timer->stop();
    QDialog::closeEvent(event);
}

void HeldWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
