#!/usr/bin/python3
# The German game through AT-SPI: the status card's values and the "+" buttons
# have German names, an upgrade is spoken in German, and a practice fight's
# turn, blows with both fighters' hit points and result arrive in German.
import re
import subprocess
import sys
import time

sys.path.insert(0, sys.path[0])
from atspi_client import app, events, find, listen, press, pump, walk  # noqa: E402


def fail(message):
    print('FAIL: ' + message, file=sys.stderr)
    sys.exit(1)


def key(title, keys):
    """Keys to the window with this title (waiting for it to show)."""
    for _ in range(100):
        found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', '^%s$' % re.escape(title)],
                               capture_output=True, text=True).stdout.split()
        if found:
            subprocess.run(['xdotool', 'windowfocus', '--sync', found[0]], capture_output=True)
            time.sleep(0.2)
            subprocess.run(['xdotool', 'key', '--delay', '60'] + keys.split())
            return
        pump(0.1)
    fail("no window '%s'" % title)


def shown(title):
    return bool(subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', '^%s$' % re.escape(title)],
                               capture_output=True, text=True).stdout.split())


def notices():
    return [name for kind, role, name, on, window in events
            if kind == 'object:state-changed:showing' and role == 'notification' and on]


listener = listen()
game = app()
press(find(game, 'menu item', 'Spiel laden') or fail('no Spiel laden'))
key('Ridezuz laden?', 'Return')
pump(1)

press(find(game, 'menu item', 'Status anzeigen') or fail('no Status anzeigen'))
card = find(game, 'dialog', 'Status von: Pip', 10) or fail('no German status card')
for value in ['Geld: 300 Dollar', 'Lebenspunkte: 200 von 200', 'Turniersiege: 0', 'Angriff: 50, Waffenbonus 0',
              'Verteidigung: 50, Rüstungsbonus 0', 'Tempo: 100 von 100', 'Gehorsam: 100 von 100',
              'Upgradepunkte zum Verteilen: 3']:
    if find(card, 'label', value, 1) is None:
        fail("the card has no '%s': %s" % (value, [n.get_name() for n in walk(card)]))
press(find(card, 'push button', 'Angriff steigern, jetzt 50, Bonus 0', 1) or fail('no German attack +'))
key('Wert steigern?', 'Return')
pump(1.5)
if 'Angriff jetzt 51, noch 2 Upgradepunkte.' not in notices():
    fail('the upgrade was not spoken in German: %s' % notices())
key('Status von: Pip', 'Escape')
pump(0.5)

del events[:]
press(find(game, 'menu item', 'Probekampf') or fail('no Probekampf'))
key('Bist du sicher?', 'Return')
fight = find(game, 'dialog', 'KAMPF!', 10) or fail('no German fight window')
kick = find(fight, 'push button', 'Tritt', 2) or fail('no Tritt')
# Found before the turn: walking the window takes a while on a busy machine.
auto = find(fight, 'check box', 'Auto', 2) or fail('no Auto')
for _ in range(100):
    if any(n.startswith('Du bist dran: ') for n in notices()):
        break
    pump(0.1)
else:
    fail('the turn was not spoken in German: %s' % notices())
# Auto pressed on the chicken's turn leaves Kick to the player this once and
# plays every later turn (pressed after Kick, it could find the bout over).
press(auto)
press(kick)
for _ in range(300):
    if shown('Du gewinnst!') or shown('Armes Huhn Pip'):
        break
    pump(0.1)
key('Du gewinnst!', 'Return')
pump(1)
said = notices()
blows = [n for n in said if ' LP ' in n]
hp = re.compile(r'Pip LP -?\d+, \w+ LP -?\d+\.')
if not blows or not all(hp.search(blow) for blow in blows):
    fail('the blows were not spoken in German with both hit points: %s' % said)
if not blows[-1].endswith('gewinnt den Kampf!'):
    fail('the result was not spoken in German: %s' % blows[-1])
print('%d German notifications in the fight, %d blows with hit points' % (len(said), len(blows)))
