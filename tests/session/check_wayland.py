#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the installed program on a private headless sway session and drives it as a person would.

sway has no input devices of its own here: wayvnc, listening on a unix socket, keeps a virtual
keyboard and pointer on its seat, and a short RFB client sends the keys and clicks. sway refuses
to run as root, so as root the session runs as nobody, in a runtime folder of its own. Every
process started here is ended by its process id when the suite ends, however it ends.

Usage: check_wayland.py BUILD_DIR BELL_RECORDER [--cycles N] [--only-cycles] [--program PATH]
With --only-cycles and --program it counts the closes that leave a given build running.
"""

import argparse
import ctypes
import json
import os
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time

APP_ID_ENTRY_DIR = "share/applications"
NOBODY = 65534
PR_SET_PDEATHSIG = 1

# Keysyms the cases type.
TAB, RETURN = 0xFF09, 0xFF0D

# Where the build writes each control's centre in the client area, from the layout table.
CONTROL_PLACES = "tests/control_places.json"


class Failure(Exception):
    pass


def die_with_parent():
    # A child the suite starts ends with the suite, even when the suite is killed outright.
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


class Processes:
    """Every process the suite starts, ended by pid on the way out."""

    def __init__(self):
        self.started = []

    def start(self, argv, env, as_nobody=False, **kwargs):
        user = {"user": NOBODY, "group": NOBODY, "extra_groups": []} if as_nobody else {}
        process = subprocess.Popen(argv, env=env, preexec_fn=die_with_parent, **user, **kwargs)
        self.started.append(process)
        return process

    def end(self, process):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=3)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    def end_all(self):
        for process in reversed(self.started):
            self.end(process)


def wait_for(what, condition, seconds=10.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise Failure(f"timed out waiting for {what}")


class Rfb:
    """Just enough of RFB 3.8 to send keys and pointer events: security None, no frames asked."""

    def __init__(self, path):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(path)
        self._read(12)
        self.sock.sendall(b"RFB 003.008\n")
        types = self._read(self._read(1)[0])
        if 1 not in types:
            raise Failure(f"the VNC server offers no plain connection: {list(types)}")
        self.sock.sendall(b"\x01")
        if struct.unpack(">I", self._read(4))[0] != 0:
            raise Failure("the VNC server refused the connection")
        self.sock.sendall(b"\x01")  # shared
        self._read(20)
        self._read(struct.unpack(">I", self._read(4))[0])

    def _read(self, count):
        data = b""
        while len(data) < count:
            chunk = self.sock.recv(count - len(data))
            if not chunk:
                raise Failure("the VNC server hung up")
            data += chunk
        return data

    def key(self, keysym):
        for down in (1, 0):
            self.sock.sendall(struct.pack(">BBxxI", 4, down, keysym))
            time.sleep(0.02)
        time.sleep(0.05)

    def type(self, text):
        for character in text:
            self.key(ord(character))

    def click(self, point, button_mask=1):
        x, y = point
        # sway tells a window about the pointer only when the pointer moves over it.
        for at in ((x - 1, y - 1), (x, y)):
            self.sock.sendall(struct.pack(">BBHH", 5, 0, *at))
            time.sleep(0.05)
        for mask in (button_mask, 0):
            self.sock.sendall(struct.pack(">BBHH", 5, mask, x, y))
            time.sleep(0.03)
        time.sleep(0.1)

    def close(self):
        self.sock.close()


class Session:
    """A headless sway with wayvnc on its seat, in a runtime folder of its own."""

    def __init__(self, processes, scratch, places):
        self.processes = processes
        self.places = places
        self.as_nobody = os.getuid() == 0
        self.runtime = os.path.join(scratch, "session")
        os.mkdir(self.runtime, 0o700)
        if self.as_nobody:
            os.chown(self.runtime, NOBODY, NOBODY)
        config = os.path.join(self.runtime, "sway.conf")
        with open(config, "w") as out:
            out.write(
                "xwayland disable\n"
                "output HEADLESS-1 resolution 1024x768 position 0 0\n"
                'for_window [app_id=".*"] floating enable\n'
                "focus_follows_mouse no\n"
            )
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.runtime,
            "XDG_RUNTIME_DIR": self.runtime,
            "WLR_BACKENDS": "headless",
            "WLR_LIBINPUT_NO_DEVICES": "1",
            "WLR_RENDERER": "pixman",
        }
        self.log = open(os.path.join(scratch, "sway.log"), "w")
        self.sway = processes.start(["sway", "-c", config], self.env, self.as_nobody,
                                    stdout=self.log, stderr=subprocess.STDOUT)
        name = wait_for("the compositor's socket", self._socket_name)
        self.display = os.path.join(self.runtime, name)
        self.swaysock = wait_for("sway's IPC socket", lambda: self._find("sway-ipc."))
        vnc_socket = os.path.join(self.runtime, "vnc.sock")
        self.processes.start(["wayvnc", "--unix-socket", vnc_socket],
                             dict(self.env, WAYLAND_DISPLAY=name), self.as_nobody,
                             stdout=self.log, stderr=subprocess.STDOUT)
        wait_for("wayvnc's socket", lambda: os.path.exists(vnc_socket))
        self.input = Rfb(vnc_socket)
        wait_for("the virtual keyboard on the seat", self._seat_has_keyboard)

    def _find(self, prefix):
        for name in os.listdir(self.runtime):
            if name.startswith(prefix) and not name.endswith(".lock"):
                return os.path.join(self.runtime, name)
        return None

    def _socket_name(self):
        found = self._find("wayland-")
        return os.path.basename(found) if found else None

    def _seat_has_keyboard(self):
        seats = json.loads(self.swaymsg("-t", "get_seats"))
        return any(device["type"] == "keyboard" for seat in seats for device in seat["devices"])

    def swaymsg(self, *args):
        return subprocess.run(["swaymsg", "-s", self.swaysock, *args], check=True,
                              capture_output=True, text=True, timeout=10).stdout

    def views(self, pid):
        """The windows the process with this pid shows, as sway's tree gives them."""
        found = []

        def walk(node):
            if node.get("pid") == pid:
                found.append(node)
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(json.loads(self.swaymsg("-t", "get_tree")))
        return found

    def clipboard(self):
        result = subprocess.run(["wl-paste", "--no-newline"], env=self.client_env(),
                                capture_output=True, text=True, timeout=10)
        return result.stdout

    def client_env(self, runtime=None):
        return {"PATH": self.env["PATH"], "WAYLAND_DISPLAY": self.display,
                "XDG_RUNTIME_DIR": runtime or self.runtime}

    def stop(self):
        self.input.close()
        self.log.close()


class Program:
    """One run of the program on the session, with its bell calls recorded."""

    def __init__(self, session, program, recorder, scratch, hand_over=False, bell_env=None,
                 caught=False):
        self.session = session
        self.bell_record = os.path.join(scratch, "bell")
        open(self.bell_record, "w").close()
        runtime = os.path.join(scratch, "program-runtime")
        os.makedirs(runtime, 0o700, exist_ok=True)
        env = session.client_env(runtime)
        env.update({
            "HOME": runtime,
            "LD_PRELOAD": recorder,
            "VELMORA_BELL_RECORD": self.bell_record,
            # In a sanitizer build: the recorder may come first, and leak stacks are whole.
            "ASAN_OPTIONS": "verify_asan_link_order=0:fast_unwind_on_malloc=0",
            "LSAN_OPTIONS": os.environ.get("LSAN_OPTIONS", ""),
        })
        env.update(bell_env or {})
        handed = []
        if hand_over:
            # As a launcher does: a connected socket in WAYLAND_SOCKET and no display name.
            connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            connection.connect(session.display)
            handed = [connection.fileno()]
            del env["WAYLAND_DISPLAY"]
            env["WAYLAND_SOCKET"] = str(connection.fileno())
        # What the program prints goes to the suite's own output, unless a case reads it.
        self.output = os.path.join(scratch, "output")
        with open(self.output, "w") as output:
            printed = {"stdout": output, "stderr": subprocess.STDOUT} if caught else {}
            self.process = session.processes.start([program], env, pass_fds=handed, **printed)
        if hand_over:
            connection.close()
        self.pid = self.process.pid
        # sway knows a client by the process that connected its socket.
        self.client_pid = os.getpid() if hand_over else self.pid
        views = wait_for("the window to take the focus",
                         lambda: [view for view in self.mapped(1) or [] if view["focused"]])
        self.view = views[0]
        # sway marks the window focused before Qt has handled the keyboard's arrival.
        time.sleep(0.4)

    def mapped(self, count):
        views = [view for view in self.session.views(self.client_pid) if view.get("visible")]
        return views if len(views) >= count else None

    def point(self, client_point):
        # Where the window is now: sway may move it once its title bar is settled.
        for view in self.session.views(self.client_pid):
            if view["id"] == self.view["id"]:
                self.view = view
        rect, inner = self.view["rect"], self.view["window_rect"]
        return (rect["x"] + inner["x"] + client_point[0], rect["y"] + inner["y"] + client_point[1])

    def click(self, control, button_mask=1):
        self.session.input.click(self.point(self.session.places[control]), button_mask)

    def copy(self, label):
        """The label's text as its Copy menu puts it on the clipboard, or what was there before."""
        before = self.session.clipboard()
        self.click(label, button_mask=4)
        # Nothing outside the program sees the menu open: sway's tree holds no popups.
        time.sleep(0.2)
        self.session.input.type("c")

        def changed():
            now = self.session.clipboard()
            return now if now != before else None

        try:
            return wait_for("the copied text on the clipboard", changed, seconds=5)
        except Failure:
            return before

    def rings(self):
        with open(self.bell_record) as record:
            return record.read().split()

    def rings_after(self, count):
        """The bell calls recorded once count have come, or all that came before the wait ran out."""
        try:
            return wait_for(f"{count} bell calls", lambda: len(self.rings()) >= count and self.rings(),
                            seconds=5)
        except Failure:
            return self.rings()

    def printed(self):
        with open(self.output) as output:
            return output.read()

    def loaded(self, library):
        with open(f"/proc/{self.pid}/maps") as maps:
            return library in maps.read()

    def compositor_close(self):
        self.session.swaymsg(f"[con_id={self.view['id']}]", "kill")

    def wait_end(self, seconds):
        try:
            return self.process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            return None


def check(condition, what):
    if not condition:
        raise Failure(what)
    print(f"ok: {what}", flush=True)


def case_identity(session, program, recorder, scratch, prefix):
    run = Program(session, program, recorder, scratch)
    entries = os.listdir(os.path.join(prefix, APP_ID_ENTRY_DIR))
    check(entries == [run.view["app_id"] + ".desktop"],
          f"the app id {run.view['app_id']} names the installed desktop entry {entries}")
    check(run.view["shell"] == "xdg_shell", "the window is a native Wayland window")
    run.click("cmdClose")
    check(run.wait_end(10) == 0, "Close ends the program with status 0")


def case_handed_socket(session, program, recorder, scratch):
    run = Program(session, program, recorder, scratch, hand_over=True)
    check(run.view["shell"] == "xdg_shell", "a socket handed over in WAYLAND_SOCKET shows the window")
    run.compositor_close()
    check(run.wait_end(10) == 0, "the compositor's close ends it with status 0")


def case_results(session, program, recorder, scratch):
    run = Program(session, program, recorder, scratch)
    session.input.type("3")
    session.input.key(TAB)
    session.input.type("27")
    session.input.key(RETURN)
    check(run.copy("lblResult") == "3", "3, Tab, 27, Enter shows 3; Copy puts it on the clipboard")
    run.click("cmdProof")
    check(run.copy("lblCheckNumber") == "27", "Proof shows 27; Copy puts it on the clipboard")
    check(run.rings() == [], "accepted keys ring no bell")
    run.compositor_close()
    check(run.wait_end(10) == 0, "the compositor's close ends the program with status 0")


def case_bell_and_box(session, program, recorder, scratch):
    run = Program(session, program, recorder, scratch)
    check(not run.loaded("libcanberra.so"), "the bell's library is not loaded before it rings")
    session.input.type("a")
    check(run.rings_after(1) == ["bell-window-system"],
          "a refused letter rings the desktop's bell sound")
    check(run.loaded("libcanberra.so"), "the first ring loads the bell's library")
    session.input.type("bb")
    check(len(run.rings_after(3)) == 3, "each refused letter rings the bell")
    views = wait_for("the reminder box", lambda: run.mapped(2))
    check(len(views) == 2, "the third refused letter brings the reminder box")
    run.compositor_close()
    # A refusal shows as nothing happening, so the suite gives the close time to act.
    time.sleep(1)
    check(run.process.poll() is None and run.mapped(2),
          "a compositor close while the box is open is refused: program and box stay")
    session.input.key(RETURN)
    wait_for("the reminder box to close", lambda: len(run.mapped(1) or []) == 1)
    session.input.type("5")
    check(len(run.rings()) == 3, "an accepted digit after the box rings nothing")
    run.click("cmdClose")
    check(run.wait_end(10) == 0, "after OK, Close ends the program with status 0")


def case_bell_comes_back(session, program, recorder, scratch):
    # In a sanitizer build the leak check lists the suppressions it used; that is not the program's.
    lsan = os.environ.get("LSAN_OPTIONS", "")
    bell_env = {"VELMORA_BELL_FAILED_PLAYS": "1",
                "LSAN_OPTIONS": f"{lsan}:print_suppressions=0" if lsan else "print_suppressions=0"}
    run = Program(session, program, recorder, scratch, bell_env=bell_env, caught=True)
    session.input.type("a")
    check(run.rings_after(1) == ["failed:bell-window-system"],
          "a refused letter rings the bell, and the sound server fails it")
    failed = time.monotonic()
    session.input.type("b")
    # A ring that is not tried shows as nothing happening.
    time.sleep(0.5)
    check(len(run.rings()) == 1, "the next refused letter at once does not try the server again")
    # The bell tries again a few seconds after a failure (kBellRetryInterval, window/bell.h).
    retry_seconds = 4
    time.sleep(max(0.0, failed + retry_seconds - time.monotonic()))
    session.input.type("c")
    check(run.rings_after(2) == ["failed:bell-window-system", "bell-window-system"],
          "a few seconds later a refused letter rings the bell again, and it plays")
    wait_for("the reminder box", lambda: run.mapped(2))
    session.input.key(RETURN)
    wait_for("the reminder box to close", lambda: len(run.mapped(1) or []) == 1)
    run.click("cmdClose")
    check(run.wait_end(10) == 0, "Close ends the program with status 0")
    check(run.printed() == "", f"the program printed nothing: {run.printed()!r}")


def case_cycles(session, program, recorder, scratch, cycles):
    """Starts and closes the program, by its Close button and by the compositor in turn."""
    hung = {"Close button": 0, "compositor close": 0}
    ends = {"Close button": 0, "compositor close": 0}
    for cycle in range(cycles):
        run = Program(session, program, recorder, scratch)
        how = "Close button" if cycle % 2 == 0 else "compositor close"
        # A click that lands before Qt has set the window up is lost; a person clicks again.
        for _ in range(3):
            if how == "Close button":
                run.click("cmdClose")
            else:
                run.compositor_close()
            try:
                wait_for("the window to go", lambda: not run.mapped(1), seconds=3)
                break
            except Failure:
                continue
        else:
            raise Failure(f"cycle {cycle + 1}: the window stayed after three {how}s")
        status = run.wait_end(5)
        ends[how] += 1
        if status is None:
            hung[how] += 1
            session.processes.end(run.process)
        elif status != 0:
            raise Failure(f"cycle {cycle + 1} ({how}) ended with status {status}")
    for how in ends:
        print(f"{how}: {ends[how]} closes, {hung[how]} left the process running", flush=True)
    check(sum(hung.values()) == 0, f"{cycles} starts and closes, none leaving the process behind")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("recorder")
    parser.add_argument("--cycles", type=int, default=20)
    parser.add_argument("--only-cycles", action="store_true")
    parser.add_argument("--program", help="run this program instead of the installed one")
    args = parser.parse_args()

    processes = Processes()
    # ctest stops a test that runs too long with a signal: end the session first.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped"))
    scratch = tempfile.mkdtemp(prefix="velmora-wayland-")
    os.chmod(scratch, 0o711)
    session = None
    try:
        prefix = os.path.join(scratch, "prefix")
        subprocess.run(["cmake", "--install", args.build_dir, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL)
        program = args.program or os.path.join(prefix, "bin", "velmora")
        with open(os.path.join(args.build_dir, CONTROL_PLACES)) as places:
            session = Session(processes, scratch, json.load(places))
        if not args.only_cycles:
            case_identity(session, program, args.recorder, scratch, prefix)
            case_handed_socket(session, program, args.recorder, scratch)
            case_results(session, program, args.recorder, scratch)
            case_bell_and_box(session, program, args.recorder, scratch)
            case_bell_comes_back(session, program, args.recorder, scratch)
        case_cycles(session, program, args.recorder, scratch, args.cycles)
        return 0
    except (Failure, subprocess.SubprocessError, OSError) as failure:
        print(f"FAILED: {failure}", flush=True)
        if session:
            print(open(os.path.join(scratch, "sway.log")).read()[-2000:], file=sys.stderr)
        return 1
    finally:
        if session:
            session.stop()
        processes.end_all()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
