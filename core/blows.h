#pragma once
// The fight's rules: the damage of each blow and the texts that tell of it.
// A blow's damage is strength minus resistance, each drawn from 1 up to its
// bound; it lands when the damage is 1 or more.

#include <QString>
#include <QtGlobal>

// The chicken's blow: action 0 kicks (attack and weapon against the opponent's
// defense), 1 pecks (defense and armor against its defense), 2 is a combo
// (attack and defense against its attack and defense).
qint16 chickenroll(int action);
// The opponent's blow: its attack against the chicken's defense and armor.
qint16 opponentroll();

// One of the three texts of a blow that lands, or of one that fails, each as
// likely as the others.
QString blowtext(bool landed, const QString& striker, const QString& struck, qint16 damage);
