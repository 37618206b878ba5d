#pragma once
// The main window: the title picture and every command of the game in its menu bar.

#include "windows/title/commands.h"

#include <QMainWindow>

class QLabel;

class frmtitle : public QMainWindow {
    Q_OBJECT
public:
    frmtitle();
    ~frmtitle() override;

    // The main window of this run, or null before the splash has handed over.
    static frmtitle* current();
    // Shows the main window, loading it first when it is not loaded yet.
    static void showmain();

    // Every command of the menus, each with the name of its item.
    CommandRows commandrows();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void connectcommands();
    void load();

    QLabel* picture;
};
