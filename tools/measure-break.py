#!/usr/bin/python3
# Measures how a break shot reaches the screen: the real game under its own Xvfb, the screen's
# updates timestamped through the X DAMAGE extension from the stroke's release until the status
# bar changes (or the table stays still for three seconds).
"""Usage: tools/measure-break.py [--program PATH] [--speeds 0,5,9] [--runs N]

For each GameSpeed it plays N break shots (a person's break, shot mode 1 without the shot bar,
the remembered strength 80, the cue ball placed on the line level with the rack's apex and shot
straight at it) and prints, per shot and as the median of the shots:

  updates/s   table updates per second from the first to the last one of the shot
  gap med/p95/max   the intervals between those updates, in ms
  roll        updates that show the cue ball's roll before it reaches the rack
  scatter     updates that show the rack opening: from the impact until the balls' damage since
              the impact spans half the cloth's height
  shot ms     from the release to the last table update that moves a ball

Repaints of the view (wider than half of it) count as updates but never mark the roll's start,
the impact, the scatter's spread or the shot's end.

An update is one burst of DAMAGE rectangles (rectangles less than 1.5 ms apart). The game,
its Xvfb and this script run at the priority they are started with: on a shared machine start it
with `nice -n -10` (as root) so other work does not stretch the gaps. Needs Xvfb and
python3-xlib (tools/install-deps.sh installs both).
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display as xdisplay
from Xlib.ext import damage, xtest

WINDOW_TITLE = "Velkaro Ver1.20"
BURST_S = 0.0015
STILL_S = 0.6
QUIET_S = 3.0
LIMIT_S = 30.0


def start_xvfb():
    """A private X server; returns (process, display name)."""
    r, w = os.pipe()
    proc = subprocess.Popen(
        ["Xvfb", "-displayfd", str(w), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=[w], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(w)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(r, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(r)
    return proc, ":" + number.decode().strip()


def read_layout(path):
    try:
        with open(path, encoding="utf-8") as f:
            return f.read().splitlines()
    except FileNotFoundError:
        return []


def layout_value(lines, key):
    for line in lines:
        if line.startswith(key + " "):
            return line.split()[1:]
    return None


def find_window(d, root):
    for w in root.query_tree().children:
        try:
            if w.get_wm_name() == WINDOW_TITLE and w.get_attributes().map_state == X.IsViewable:
                return w
        except Exception:
            pass
    return None


class Screen:
    """One grab of a rectangle of the root window (24-bit, BGRX bytes)."""

    def __init__(self, root, x, y, w, h):
        self.x, self.y, self.w = x, y, w
        self.data = root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data

    def rgb(self, x, y):
        i = ((y - self.y) * self.w + (x - self.x)) * 4
        b, g, r = self.data[i], self.data[i + 1], self.data[i + 2]
        return (r, g, b)


def pass_greeting(d, root, pressed, tick):
    """Enter on any dialog the game shows before its table (the settings sheet of the greeting),
    again if it is still there a second later."""
    enter = d.keysym_to_keycode(0xFF0D)
    for w in root.query_tree().children:
        try:
            if w.get_attributes().map_state != X.IsViewable or w.get_wm_name() == WINDOW_TITLE:
                continue
            if w.get_wm_class() is None:
                continue
        except Exception:
            continue
        if tick - pressed.get(w.id, -100) < 10:
            continue
        pressed[w.id] = tick
        w.set_input_focus(X.RevertToParent, X.CurrentTime)
        d.sync()
        xtest.fake_input(d, X.KeyPress, enter)
        xtest.fake_input(d, X.KeyRelease, enter)
        d.sync()


def click(d, x, y, button_down=True, button_up=True):
    xtest.fake_input(d, X.MotionNotify, x=x, y=y)
    d.sync()
    if button_down:
        xtest.fake_input(d, X.ButtonPress, 1)
        d.sync()
    if button_up:
        xtest.fake_input(d, X.ButtonRelease, 1)
        d.sync()


def percentile(values, p):
    if not values:
        return 0.0
    s = sorted(values)
    k = min(len(s) - 1, max(0, int(round(p / 100.0 * (len(s) - 1)))))
    return s[k]


def measure_one(program, speed):
    xvfb, name = start_xvfb()
    work = tempfile.mkdtemp(prefix="measure-break-")
    game = None
    try:
        env = dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb",
                   VELKARO_CONFIG_DIR=os.path.join(work, "cfg"),
                   VELKARO_DUMP_LAYOUT=os.path.join(work, "layout.txt"))
        env.pop("WAYLAND_DISPLAY", None)
        os.makedirs(env["VELKARO_CONFIG_DIR"])
        with open(os.path.join(env["VELKARO_CONFIG_DIR"], "dravonel.ini"), "wb") as f:
            # StartUp=1 skips the hint of the day; the settings sheet still comes and gets Enter.
            f.write(("[Tip]\r\nStartUp=1\r\n[Option]\r\nComputer=0\r\nProMode=0\r\nShotMode=1\r\nSound=0\r\nMusic=0\r\n"
                     "GameSpeed=%d\r\n" % speed).encode())
        game = subprocess.Popen([program], env=env, cwd=os.path.dirname(program),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        layout_path = env["VELKARO_DUMP_LAYOUT"]
        d = xdisplay.Display(name)
        root = d.screen().root
        pressed = {}
        for i in range(300):
            lines = read_layout(layout_path)
            if any(l.startswith("pane 5 ") and "Player1" in l for l in lines):
                break
            pass_greeting(d, root, pressed, i)
            time.sleep(0.1)
        else:
            raise RuntimeError("the game never gave Player1 the turn")
        time.sleep(2.5)  # the deal's card show
        # The game rewrites the dump as its window changes: read it again until it is whole.
        for _ in range(50):
            lines = read_layout(layout_path)
            if all(layout_value(lines, k) for k in ("client", "view", "statusbar", "metrics")):
                break
            time.sleep(0.1)
        cx, cy = (int(v) for v in layout_value(lines, "client")[:2])
        vx, vy, vw, vh = (int(v) for v in layout_value(lines, "view")[:4])
        status_y = cy + int(layout_value(lines, "statusbar")[0])
        strip_bottom = cy + vy + int(layout_value(lines, "metrics")[2]) // 10
        ox, oy = cx + vx, cy + vy

        win = find_window(d, root)
        if win is None:
            raise RuntimeError("no game window")
        origin = win.translate_coords(root, 0, 0)
        wx, wy = -origin.x, -origin.y

        # The rack's apex: the leftmost non-cloth pixel in the right part of the cloth.
        grab = Screen(root, ox, oy, vw, vh)
        cloth = grab.rgb(ox + vw * 6 // 10, oy + vh * 3 // 10)
        apex_x = None
        for x in range(ox + vw * 6 // 10, ox + vw * 9 // 10):
            ys = [y for y in range(oy + vh * 3 // 10, oy + vh * 85 // 100) if grab.rgb(x, y) != cloth]
            if ys:
                apex_x, apex_ys = x, ys
                break
        if apex_x is None:
            raise RuntimeError("no rack on the table")
        # The apex ball's widest column within half a ball of its left edge.
        probe = max(([y for y in range(oy + vh * 3 // 10, oy + vh * 85 // 100) if grab.rgb(x, y) != cloth]
                     for x in range(apex_x, apex_x + 13)), key=lambda ys: max(ys) - min(ys))
        apex_y = (min(probe) + max(probe)) // 2
        diameter = max(probe) - min(probe) + 1
        # The placement line: the last black pixel left of the table's middle (short of the spot).
        line_x = None
        for x in range(ox + 5, ox + vw // 2 - 40):
            if grab.rgb(x, apex_y) == (0, 0, 0):
                line_x = x
        if line_x is None:
            raise RuntimeError("no placement line")

        click(d, line_x, apex_y)  # the cue ball on the line
        time.sleep(0.6)
        aim_x = line_x - 150
        xtest.fake_input(d, X.MotionNotify, x=aim_x, y=apex_y)
        d.sync()
        xtest.fake_input(d, X.ButtonPress, 1)
        d.sync()
        time.sleep(0.2)
        xtest.fake_input(d, X.MotionNotify, x=aim_x - 1, y=apex_y)
        d.sync()
        time.sleep(0.1)
        xtest.fake_input(d, X.MotionNotify, x=aim_x, y=apex_y)
        d.sync()
        time.sleep(0.2)

        damage.query_version(d)
        dmg = win.damage_create(damage.DamageReportRawRectangles)
        while d.pending_events():
            d.next_event()
        xtest.fake_input(d, X.ButtonRelease, 1)
        d.sync()
        t0 = time.perf_counter()

        events = []  # (time, x0, y0, x1, y1) in root coordinates
        last_table = t0
        fd = d.fileno()
        import select
        while True:
            now = time.perf_counter()
            if now - t0 > LIMIT_S or now - last_table > QUIET_S:
                break
            if not d.pending_events():
                select.select([fd], [], [], 0.05)
            while d.pending_events():
                e = d.next_event()
                if e.type != d.extension_event.DamageNotify:
                    continue
                t = time.perf_counter()
                a = e.area
                x0, y0 = wx + a.x, wy + a.y
                events.append((t, x0, y0, x0 + a.width, y0 + a.height))
                if y0 < status_y:
                    last_table = t
            if events and events[-1][2] >= status_y and events[-1][0] > t0:
                break
        d.damage_destroy(dmg)
        d.close()
    finally:
        if game:
            game.terminate()
            try:
                game.wait(5)
            except subprocess.TimeoutExpired:
                game.kill()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)

    # Bursts of rectangles are one update; only the cloth counts (the card strip and the status
    # bar change for other reasons).
    updates = []
    for t, x0, y0, x1, y1 in events:
        if y0 >= status_y or y1 <= strip_bottom:
            continue
        if updates and t - updates[-1][1] < BURST_S:
            u = updates[-1]
            updates[-1] = [u[0], t, min(u[2], x0), min(u[3], y0), max(u[4], x1), max(u[5], y1), u[6] + 1]
        else:
            updates.append([t, t, x0, y0, x1, y1, 1])
    if os.environ.get("MEASURE_DEBUG"):
        for u in updates:
            print("%8.1f %4d %4d %4d %4d %3d" % ((u[0] - t0) * 1000, u[2], u[3], u[4], u[5], u[6]), file=sys.stderr)
    # A repaint of the view (wider than half of it) shows no ball's step of its own: it is counted
    # as an update but never taken as the start, the impact, the spread or the end of the shot.
    def repaint(u):
        return u[4] - u[2] >= vw // 2

    # The stroke animation draws the cue left of the ball; the roll starts with the first update
    # that reaches a ball's width right of the line.
    start = next((i for i, u in enumerate(updates)
                  if u[4] > line_x + diameter and not repaint(u)), None)
    if start is None or len(updates) - start < 2:
        raise RuntimeError("the shot showed fewer than two updates")
    updates = updates[start:]
    # The shot ends with the last update that moves a ball, not a repaint that follows it: the
    # balls' slowest steps come at most about 300 ms apart, so an update after a longer stillness
    # belongs to the next turn.
    end = next((i for i in range(1, len(updates)) if updates[i][0] - updates[i - 1][0] > STILL_S),
               len(updates))
    while end > 1 and repaint(updates[end - 1]):
        end -= 1
    updates = updates[:end]
    times = [u[0] for u in updates]
    gaps = [(b - a) * 1000 for a, b in zip(times, times[1:])]
    span = times[-1] - times[0]

    # The roll ends with the first update that reaches a ball's width past the apex or is taller
    # than two balls: the rack has begun to move.
    impact = next((i for i, u in enumerate(updates)
                   if not repaint(u) and (u[4] > apex_x + diameter or u[5] - u[3] > 2 * diameter)),
                  len(updates))
    # The scatter is seen while the rack opens: the updates from the impact until the balls'
    # damage since the impact spans half the cloth's height (the rack is a quarter of it). Later
    # updates show balls already apart, paced or not.
    scatter = 0
    top, bottom = None, None
    for u in updates[impact:]:
        scatter += 1
        if repaint(u):
            continue
        top = u[3] if top is None else min(top, u[3])
        bottom = u[5] if bottom is None else max(bottom, u[5])
        if bottom - top >= vh // 2:
            break
    return {
        "updates": len(updates),
        "rate": (len(updates) - 1) / span if span > 0 else 0.0,
        "gap_med": statistics.median(gaps),
        "gap_p95": percentile(gaps, 95),
        "gap_max": max(gaps),
        "roll": impact,
        "scatter": scatter,
        "shot_ms": (times[-1] - t0) * 1000,
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", default=os.path.join(here, "..", "build", "dist", "dravonel"))
    parser.add_argument("--speeds", default="0,5,9")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    if not os.access(program, os.X_OK):
        sys.exit("measure-break: no program at %s (build first)" % program)

    header = "%-6s %-4s %8s %7s %7s %7s %5s %8s %8s" % (
        "speed", "shot", "upd/s", "gapmed", "gapp95", "gapmax", "roll", "scatter", "shot ms")
    print(header)
    for speed in (int(s) for s in args.speeds.split(",")):
        results = []
        for run in range(args.runs):
            r = measure_one(program, speed)
            results.append(r)
            print("%-6d %-4d %8.1f %7.1f %7.1f %7.1f %5d %8d %8.0f" % (
                speed, run + 1, r["rate"], r["gap_med"], r["gap_p95"], r["gap_max"], r["roll"],
                r["scatter"], r["shot_ms"]), flush=True)
        m = {k: statistics.median(r[k] for r in results) for k in results[0]}
        print("%-6d %-4s %8.1f %7.1f %7.1f %7.1f %5.0f %8.0f %8.0f" % (
            speed, "med", m["rate"], m["gap_med"], m["gap_p95"], m["gap_max"], m["roll"],
            m["scatter"], m["shot_ms"]), flush=True)


if __name__ == "__main__":
    main()
