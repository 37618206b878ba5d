#!/usr/bin/python3
# Plays the running game as a screen reader's user does, through AT-SPI: the
# presses of a client on locked, hidden and finished controls do nothing and
# return at once; nothing of a window that a modal window blocks (a box, the
# training, a fight) takes a press; a practice fight's every message and both fighters' hit
# points arrive as notifications; the status card's values are all there and
# an upgrade's new value is spoken. Keys go to the windows by xdotool.
import re
import subprocess
import sys
import time

sys.path.insert(0, sys.path[0])
from atspi_client import app, enabled, events, find, listen, press, pump, slow_reader, stop_reader, walk  # noqa: E402
from gi.repository import Atspi, GLib  # noqa: E402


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
            # Events (a listening reader's keys among them) are answered
            # while the keys go in.
            typing = subprocess.Popen(['xdotool', 'key', '--delay', '60'] + keys.split())
            while typing.poll() is None:
                pump(0.02)
            return
        pump(0.1)
    fail("no window '%s'" % title)


def typed(title, text):
    key(title, 'End')
    subprocess.run(['xdotool', 'type', '--delay', '40', text])


def shown(title):
    return bool(subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', '^%s$' % re.escape(title)],
                               capture_output=True, text=True).stdout.split())


def presses_at_once(node, what):
    took = press(node)
    if took > 1.0:
        fail('the press on %s took %.1f s' % (what, took))


def absent(title, seconds=1.5):
    """Fails when a window of this title shows within the next seconds."""
    end = time.time() + seconds
    while time.time() < end:
        if shown(title):
            fail("'%s' opened from a press on a blocked window" % title)
        pump(0.1)


def notices():
    return [name for kind, role, name, on, window in events
            if kind == 'object:state-changed:showing' and role == 'notification' and on]


def spoken(events):
    """What a reader speaks of the fight as it goes: each notification, and
    each new name of a text in the fight window (the hit points, names and
    actions aside)."""
    return [name for kind, role, name, on, window in events
            if (kind == 'object:state-changed:showing' and role == 'notification' and on)
            or (kind == 'object:property-change:accessible-name' and role == 'label' and window == 'FIGHT!'
                and name and not name.startswith(('HP:', 'Name:', 'Actions:', 'Fight messages')))]


def check_each_message_spoken_once(lines, said):
    """Every message of the line reaches the reader once: no more utterances
    carry the line's messages than the line showed messages, and the result
    comes last, after the blow that decided."""
    shown = set(lines)
    carrying = [s for s in said if any(line in s for line in shown)]
    if len(carrying) > len(lines):
        fail('%d messages shown, %d spoken: %s' % (len(lines), len(carrying), said))
    results = [i for i, s in enumerate(said) if s.endswith('wins the match!')]
    if results != [len(said) - 1]:
        fail('the result was not spoken once, last: %s' % said)


def check_notices_outside_dialogs(window):
    """A reader speaks a notification with the context of the nearest window,
    alert or dialog that holds it; a dialog's context is its title and its
    texts, which would be said again before every notice."""
    for node in walk(window):
        if node.get_role_name() != 'notification':
            continue
        holder = node.get_parent()
        while holder is not None and holder.get_role_name() not in ('dialog', 'alert', 'frame', 'window'):
            holder = holder.get_parent()
        if holder is not None and holder.get_role_name() == 'dialog':
            fail("the notice '%s' stands in the dialog '%s'" % (node.get_name(), holder.get_name()))


listener = listen()
game = app()
item = {name: find(game, 'menu item', name) or fail('no item %s' % name) for name in
        ('View Status', 'City', 'Practice', 'Load Game', 'Sounds', 'Save Game', 'New Game', 'Use Trainer',
         'Throw Rocks', 'Torture', 'Research Pecking ($1000)', 'Research Combos ($2500)')}

# Locked: the items of a locked menu are greyed to the client, and its press
# neither waits nor runs the command.
for name in ('View Status', 'City', 'Practice'):
    if enabled(item[name]):
        fail('%s is enabled with no chicken' % name)
    presses_at_once(item[name], name)
pump(1.5)
if shown('Status for: ') or shown('Are you sure?'):
    fail('a locked item ran its command')

# Sounds tells the client its new state.
presses_at_once(item['Sounds'], 'Sounds')
pump(1)
if not any(e[:4] == ('object:state-changed:checked', 'menu item', 'Sounds', 0) for e in events):
    fail('no unchecked state for Sounds: %s' % [e for e in events if e[2] == 'Sounds'])
presses_at_once(item['Sounds'], 'Sounds')

# A press that opens a box returns at once.
presses_at_once(item['Load Game'], 'Load Game')
key('Load Ridezuz?', 'Return')
pump(1)
if not enabled(item['View Status']):
    fail('View Status is not enabled for the loaded chicken')

# A screen reader that holds every key a while before the game gets it, as
# Orca does: a menu opened by its access key still takes the keys typed into
# it (Qt's late copy of the Alt closed the menu Alt+N had opened).
reader = slow_reader(0.06)
for trial in range(6):
    for chosen in ('p', 'Return'):
        key('Zembrolt! - Version 2.15', 'alt+n ' + chosen)
        for _ in range(30):
            if shown('Are you sure?'):
                break
            pump(0.1)
        else:
            fail('Alt+N then %s did nothing with a reader listening (trial %d)' % (chosen, trial + 1))
        key('Are you sure?', 'Escape')
        for _ in range(30):
            if not shown('Are you sure?'):
                break
            pump(0.1)
stop_reader(reader)
pump(0.5)

# The status card: every value is there, each one the keyboard can reach.
presses_at_once(item['View Status'], 'View Status')
card = find(game, 'dialog', 'Status for: Pip', 10) or fail('no status card')
values = ['Money: 5000 dollars', 'Hit points: 200 of 200', 'Tournament wins: 0', 'Attack: 50, weapon bonus 0',
          'Defense: 50, armor bonus 0', 'Speed: 100 of 100', 'Behavior: 100 of 100', 'Points to spend: 3']
for value in values:
    label = find(card, 'label', value, 1)
    if label is None:
        fail("the card has no '%s': %s" % (value, [n.get_name() for n in walk(card)]))
    if not label.get_state_set().contains(Atspi.StateType.FOCUSABLE):
        fail("'%s' cannot take the keyboard" % value)
# What a reader says of the card when it opens, its texts of three words or
# more: each bonus once, with its stat, and the portrait.
opening = ' '.join(n.get_name() for n in walk(card)
                   if n.get_role_name() in ('label', 'static') and len(n.get_name().split()) >= 3)
for text in ('weapon bonus', 'armor bonus', "Pip's portrait: "):
    if opening.lower().count(text.lower()) != 1:
        fail("the card says '%s' %d times: %s" % (text, opening.lower().count(text.lower()), opening))
plus = find(card, 'push button', 'Increase attack, now 50, bonus 0', 1) or fail('no attack +')
defense = find(card, 'push button', 'Increase defense, now 50, bonus 0', 1) or fail('no defense +')
presses_at_once(plus, 'the attack +')
for _ in range(50):
    if shown('Increase Status?'):
        break
    pump(0.1)
# The card is blocked by its question: another "+" takes no press.
presses_at_once(defense, 'the defense +')
pump(0.5)
key('Increase Status?', 'Return')
absent('Increase Status?')
if 'Attack now 51, points left 2.' not in notices():
    fail('the upgrade was not spoken: %s' % notices())
check_notices_outside_dialogs(card)
if any(n.startswith('Defense now') for n in notices()):
    fail('the blocked defense + upgraded: %s' % notices())
key('Status for: Pip', 'Escape')
pump(0.5)


def blocked(opened, title, items, forbidden):
    """With the window of this title open, a press on each item opens nothing."""
    presses_at_once(item[opened], opened)
    for _ in range(100):
        if shown(title):
            break
        pump(0.1)
    else:
        fail("no '%s' from %s" % (title, opened))
    for name in items:
        presses_at_once(item[name], name)
    absent(forbidden)


# Over a box, a box's question, a training: the main window's items are blocked.
blocked('Save Game', 'Save Ridezuz?', ['New Game'], 'Start a new chicken?')
key('Save Ridezuz?', 'Escape')
blocked('Use Trainer', 'Enter Passcode', ['City'], 'Are you sure?')
key('Enter Passcode', 'Escape')
pump(0.5)
for training, during in (('Torture', 'Throw Rocks'), ('Research Pecking ($1000)', 'Research Combos ($2500)')):
    blocked(training, 'Are you sure?', [], 'Training')
    key('Are you sure?', 'Return')
    for _ in range(50):
        if shown('Training'):
            break
        pump(0.1)
    presses_at_once(item[during], during)
    absent('Are you sure?', 1)
    # The training runs out as it would have without the press.
    for _ in range(150):
        if not shown('Training'):
            break
        pump(0.1)
    else:
        fail('the training during which %s was pressed never ended' % during)
    for after in ('Ridezuz HP Down', 'Ridezuz Behavior Up', 'Ridezuz Skill Learned'):
        for _ in range(10):
            if shown(after):
                key(after, 'Return')
                break
            pump(0.1)
    absent('Training', 1)

# A practice fight: the chicken's turn is spoken, Kick pressed by the client,
# then Auto plays on; every message of the line, with both fighters' hit
# points, arrives as a notification.
del events[:]
presses_at_once(item['Practice'], 'Practice')
key('Are you sure?', 'Return')
fight = find(game, 'dialog', 'FIGHT!', 10) or fail('no fight window')
# A tournament pressed during the practice bout opens nothing.
presses_at_once(item['City'], 'City')
absent('Are you sure?', 1)
kick = find(fight, 'push button', 'Kick', 2) or fail('no Kick')
# Found before the turn: walking the window takes a while on a busy machine.
autotoggle = find(fight, 'check box', 'Auto', 2) or fail('no Auto: %s' % [(n.get_role_name(), n.get_name()) for n in walk(fight)])
for _ in range(100):
    if any(n.startswith('Your turn') for n in notices()):
        break
    pump(0.1)
else:
    fail('the turn was not spoken: %s' % notices())
# Auto pressed on the chicken's turn leaves Kick to the player this once and
# plays every later turn (pressed after Kick, it could find the bout over).
presses_at_once(autotoggle, 'Auto')
presses_at_once(kick, 'Kick')
check_notices_outside_dialogs(fight)
stop = find(fight, 'push button', 'Stop', 2) or fail('no Stop')
for _ in range(300):
    if shown('You win!') or shown('Poor Pip'):
        break
    pump(0.1)
# Stop pressed once the match is over counts nothing more (a greyed button
# may offer no press at all).
try:
    press(stop)
except RuntimeError:
    pass
pump(1.2)
key('You win!', 'Return')
pump(1)

said = notices()
blows = [n for n in said if ' HP ' in n]
if not blows:
    fail('no blow was spoken: %s' % said)
lines = [name for kind, role, name, on, window in events
         if kind in ('object:property-change:accessible-name', 'object:property-change:accessible-description')
         and role == 'label' and window == 'FIGHT!'
         and name and not name.startswith(('HP:', 'Name:', 'Actions:', 'Fight messages'))]
if not lines:
    fail('the message line never changed for the client')
for line in lines:
    if not any(n.startswith(line) or n.endswith(line) for n in said):
        fail("the message '%s' was not spoken: %s" % (line, said))
check_each_message_spoken_once(lines, spoken(events))
if not any(n in ('Auto on.', 'Auto off.') for n in said):
    fail('Auto did not say its new state: %s' % said)
hp = re.compile(r'Pip HP -?\d+, \w+ HP -?\d+\.')
for blow in blows:
    if not hp.search(blow):
        fail("no hit points in '%s'" % blow)
if not blows[-1].endswith('wins the match!'):
    fail('the result was not spoken: %s' % blows[-1])

presses_at_once(item['View Status'], 'View Status')
card = find(game, 'dialog', 'Status for: Pip', 10) or fail('no status card')
if find(card, 'label', 'Tournament wins: 1', 1) is None:
    fail('the match did not count exactly once: %s' % [n.get_name() for n in walk(card)])
key('Status for: Pip', 'Escape')

# A new chicken: two presses 2 ms apart on two portraits pick the first; the
# chooser is gone before the second is clicked. The chicken is saved for the
# script to read its portrait.
presses_at_once(item['New Game'], 'New Game')
key('Start a new chicken?', 'Return')
typed('Name your chicken', 'Zed')
key('Name your chicken', 'Return')
key('Is this correct?', 'Return')
chooser = find(game, 'dialog', 'Click a portrait for your chicken:', 10) or fail('no portrait chooser')
first = find(chooser, 'push button', 'Portrait 1', 2) or fail('no Portrait 1')
second = find(chooser, 'push button', 'Portrait 2', 2) or fail('no Portrait 2')
press(first)
time.sleep(0.002)
try:
    press(second)
except (AttributeError, RuntimeError, GLib.Error):
    pass  # the chooser has gone already: a closed window offers no press
key('Status for: Zed', 'Escape')
pump(0.5)
presses_at_once(item['Save Game'], 'Save Game')
key('Save Ridezuz?', 'Return')
pump(1)
print('%d notifications in the fight, %d blows with hit points, %d messages of the line' % (len(said), len(blows), len(lines)))
