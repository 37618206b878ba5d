#!/usr/bin/python3
# A screen reader's view of the running game, through AT-SPI: finds controls by
# role and name, presses them, and records the events a screen reader speaks
# (notifications shown, names, descriptions and check states changed). Run
# with Debian's Python, which has pyatspi; the game must be started with
# accessibility on.
import sys
import threading
import time

import gi
gi.require_version('Atspi', '2.0')
from gi.repository import Atspi, GLib

events = []


def record(event):
    try:
        source = event.source
        role = source.get_role_name()
        name = source.get_name()
        if event.type == 'object:property-change:accessible-description':
            # Read as the event is handled (Qt's event does not carry it): a
            # description that changes again at once reads as the later one.
            name = source.get_description()
        parent = source.get_parent()
        window = parent.get_name() if parent is not None else ''
    except GLib.Error:
        return
    events.append((event.type, role, name, event.detail1, window))


def listen():
    listener = Atspi.EventListener.new(record)
    for kind in ('object:state-changed:showing', 'object:state-changed:checked',
                 'object:property-change:accessible-name', 'object:property-change:accessible-description'):
        listener.register(kind)
    return listener


def app(seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            child = desktop.get_child_at_index(i)
            if child is not None and child.get_name() == 'zembrolt':
                return child
        time.sleep(0.2)
    sys.exit('the game is not on the accessibility bus')


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def find(root, role, name, seconds=5):
    end = time.time() + seconds
    while time.time() < end:
        for node in walk(root):
            try:
                if node.get_role_name() == role and node.get_name() == name:
                    return node
            except GLib.Error:
                pass
        time.sleep(0.2)
    return None


def states(node):
    return node.get_state_set()


def enabled(node):
    return states(node).contains(Atspi.StateType.ENABLED)


def press(node):
    """A screen reader's press; returns how long the call took (seconds)."""
    action = node.get_action_iface()
    for i in range(action.get_n_actions()):
        if action.get_action_name(i) in ('Press', 'press', 'click', 'Toggle', 'toggle'):
            start = time.monotonic()
            action.do_action(i)
            return time.monotonic() - start
    raise RuntimeError('no press action on %s' % node.get_name())


def slow_reader(seconds):
    """A screen reader that hears every key before the game does and answers
    only after this many seconds, as Orca does; returns it for stop_reader."""
    def heard(event):
        time.sleep(seconds)
        return False
    listener = Atspi.DeviceListener.new(lambda event, data: heard(event), None)
    kinds = (1 << Atspi.EventType.KEY_PRESSED_EVENT) | (1 << Atspi.EventType.KEY_RELEASED_EVENT)
    sync = Atspi.KeyListenerSyncType.SYNCHRONOUS | Atspi.KeyListenerSyncType.CANCONSUME
    for mask in range(256):
        Atspi.register_keystroke_listener(listener, None, mask, kinds, sync)
    return listener


def stop_reader(listener):
    kinds = (1 << Atspi.EventType.KEY_PRESSED_EVENT) | (1 << Atspi.EventType.KEY_RELEASED_EVENT)
    for mask in range(256):
        Atspi.deregister_keystroke_listener(listener, None, mask, kinds)


def pump(seconds):
    """Lets the events of the next few seconds arrive."""
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)
