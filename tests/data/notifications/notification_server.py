#!/usr/bin/python3
"""A desktop notification service for tests, on the session bus it is started in.

    notification_server.py ANSWER -- COMMAND...

Runs COMMAND, prints each call it receives as one JSON line and answers every Notify with
ANSWER: "click" (the default action), "dismiss" (closed by the player), "stop" (COMMAND
gets SIGTERM) or "none". Ends with COMMAND, printing its exit status last and exiting
with it.
"""

import json
import signal
import subprocess
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

IFACE = "org.freedesktop.Notifications"


def report(record):
    print(json.dumps(record, ensure_ascii=False), flush=True)


class Server(dbus.service.Object):
    def __init__(self, bus, answer):
        super().__init__(bus, "/org/freedesktop/Notifications")
        self.answer = answer
        self.child = None
        self.last_id = 0

    @dbus.service.method(IFACE, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app, replaces, icon, title, text, actions, hints, timeout):
        self.last_id += 1
        nid = self.last_id
        report({"call": "Notify", "id": nid, "app": str(app), "icon": str(icon), "title": str(title),
                "text": str(text), "actions": [str(a) for a in actions],
                "desktop-entry": str(hints.get("desktop-entry", ""))})
        GLib.timeout_add(100, self.give_answer, nid)
        return nid

    def give_answer(self, nid):
        if self.answer == "click":
            self.ActionInvoked(nid, "default")
        elif self.answer == "dismiss":
            self.NotificationClosed(nid, 2)
        elif self.answer == "stop":
            self.child.send_signal(signal.SIGTERM)
        return False

    @dbus.service.method(IFACE, in_signature="u")
    def CloseNotification(self, nid):
        report({"call": "CloseNotification", "id": int(nid)})

    @dbus.service.method(IFACE, out_signature="as")
    def GetCapabilities(self):
        return ["actions", "body"]

    @dbus.service.method(IFACE, out_signature="ssss")
    def GetServerInformation(self):
        return ("test", "tests", "1", "1.2")

    @dbus.service.signal(IFACE, signature="us")
    def ActionInvoked(self, nid, action):
        pass

    @dbus.service.signal(IFACE, signature="uu")
    def NotificationClosed(self, nid, reason):
        pass


def main():
    answer, command = sys.argv[1], sys.argv[3:]
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName(IFACE, bus)
    server = Server(bus, answer)
    loop = GLib.MainLoop()
    server.child = subprocess.Popen(command)

    def watch():
        code = server.child.poll()
        if code is None:
            return True
        report({"exit": code})
        loop.quit()
        return False

    GLib.timeout_add(50, watch)
    loop.run()
    del name
    sys.exit(server.child.returncode)


if __name__ == "__main__":
    main()
