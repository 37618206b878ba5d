#include "windows/accessiblepress.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

// A button as a screen reader meets it: its name, check state and default,
// and one press (or toggle for a check box) that clicks it as the player's
// click would, once the client has its answer.
class AccessibleButton : public QAccessibleWidget {
public:
    explicit AccessibleButton(QAbstractButton* button)
        : QAccessibleWidget(button)
    {
        addControllingSignal(button->isCheckable() ? QStringLiteral("toggled(bool)") : QStringLiteral("clicked()"));
    }

    QString text(QAccessible::Text kind) const override
    {
        QString said;
        if (kind == QAccessible::Name) {
            said = button()->accessibleName();
            if (said.isEmpty())
                said = QString(button()->text()).remove(QLatin1Char('&'));
        } else if (kind == QAccessible::Accelerator) {
            const auto* push = qobject_cast<QPushButton*>(button());
            said = push && push->isDefault()
                       ? QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText)
                       : QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
        }
        return said.isEmpty() ? QAccessibleWidget::text(kind) : said;
    }

    QAccessible::Role role() const override
    {
        return button()->isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        const auto* push = qobject_cast<QPushButton*>(button());
        state.defaultButton = push && push->isDefault();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (button()->isEnabled())
            names << (button()->isCheckable() ? toggleAction() : pressAction());
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override
    {
        if (name != pressAction() && name != toggleAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        QAbstractButton* pressed = button();
        if (!pressable(pressed))
            return;
        QTimer::singleShot(0, pressed, [pressed] {
            if (pressable(pressed))
                pressed->click();
        });
    }

    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name != pressAction() || button()->shortcut().isEmpty())
            return {};
        return {button()->shortcut().toString(QKeySequence::NativeText)};
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* accessiblefactory(const QString&, QObject* object)
{
    // Tool buttons (the file choice's) keep Qt's own, with their menus.
    auto* button = qobject_cast<QAbstractButton*>(object);
    if (!button || qobject_cast<QToolButton*>(object))
        return nullptr;
    return new AccessibleButton(button);
}

} // namespace

bool blockedbymodal(const QWidget* control)
{
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    // The modal window's own controls, and those of the windows it opened
    // (its menus), take presses.
    for (const QWidget* holder = control; holder; holder = holder->parentWidget())
        if (holder == modal)
            return false;
    return true;
}

bool pressable(const QWidget* control)
{
    return control->isVisible() && control->isEnabled() && !blockedbymodal(control);
}

void accessiblebuttons()
{
    QAccessible::installFactory(accessiblefactory); // once: a second install is ignored
}
