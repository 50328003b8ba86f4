#!/usr/bin/python3
# Measures how a break shot reaches the screen: the real game under its own Xvfb, the screen's
# updates timestamped through the X DAMAGE extension from the stroke's release until the status
# bar changes after the balls rest, set beside the steps the game says it drew.
"""Usage: tools/measure-break.py [--program PATH] [--speeds 0,5,9] [--runs N] [--same-breaks]

For each GameSpeed it plays N break shots (a person's break with the default sound effects, shot
mode 1 without the shot bar, the remembered strength 80, the cue ball placed on the line level
with the rack's apex and shot straight at it) and prints, per shot and as the median of the shots:

  upd/s       table updates per second from the first to the last update that shows a step
  gap med/p95/max   the intervals between those updates, in ms
  late        intervals over 33 ms in which a drawn step waited over 33 ms for the screen (the
              other long intervals are the pacing's own: nothing was drawn in them)
  stalled     such intervals that were long only because a processor of the machine stalled
              (without the stalled time the step would have waited 33 ms or less)
  latmax      the longest any drawn step waited for the screen, in ms
  roll        updates that show the cue ball's roll before it reaches the rack
  scatter     updates that show steps taken while more than nine balls move (the rack opening,
              the phase the game runs without pacing)
  shot ms     from the release to the last step drawn
  move ms     the same without pauses over 0.6 s in which nothing was drawn (a pocketed ball's
              card shown)

The game writes every ball it draws, with the time, to $VELKARO_TRACE_STEPS; the script sets each
step beside the first screen update after it, the update that shows it. One watcher a processor
notes when the machine itself stalls (on a virtual machine the host can take a processor away
for tens of milliseconds).

An update is one burst of DAMAGE rectangles (rectangles less than 1.5 ms apart). The game,
its Xvfb and this script run at the priority they are started with: on a shared machine start it
with `nice -n -10` (as root) so other work does not stretch the gaps. MEASURE_DEBUG=1 lists the
updates and the late steps on standard error. Needs Xvfb and python3-xlib (tools/install-deps.sh
installs both).
"""
import argparse
import bisect
import os
import select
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
QUIET_S = 3.0
LIMIT_S = 30.0
LATE_MS = 33.0
PAUSE_S = 0.6  # longer than any pacing delay (300 ms at most)


def now_s():
    """The monotonic clock the game's step trace uses."""
    return time.clock_gettime(time.CLOCK_MONOTONIC)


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


STALL_WATCH = """
import os, sys, time
os.sched_setaffinity(0, {int(sys.argv[2])})
out = open(sys.argv[1], "a", buffering=1)
last = time.clock_gettime(time.CLOCK_MONOTONIC)
while True:
    time.sleep(0.001)
    now = time.clock_gettime(time.CLOCK_MONOTONIC)
    if now - last > %f:
        out.write("%%.6f %%.6f\\n" %% (last + 0.001, now))
    last = now
"""
STALL_S = 0.005


def start_stall_watch(path):
    """One process a processor that sleeps a millisecond at a time and writes down each time it woke
    more than STALL_S late: that processor stalled then (a virtual machine's host took it, or
    another program). The game, the X server and this script all stand in an update's way, so a
    stall of any of them delays it."""
    return [subprocess.Popen([sys.executable, "-c", STALL_WATCH % STALL_S, path, str(cpu)])
            for cpu in sorted(os.sched_getaffinity(0))]


def read_stalls(path):
    """The stalled intervals of all processors, merged: [(from, to)] in order."""
    try:
        with open(path, encoding="ascii") as f:
            spans = sorted(tuple(float(v) for v in line.split()) for line in f if len(line.split()) == 2)
    except FileNotFoundError:
        return []
    merged = []
    for a, b in spans:
        if merged and a <= merged[-1][1]:
            merged[-1] = (merged[-1][0], max(merged[-1][1], b))
        else:
            merged.append((a, b))
    return merged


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


def measure_one(program, speed, seed=None):
    xvfb, name = start_xvfb()
    work = tempfile.mkdtemp(prefix="measure-break-")
    game = None
    watch = start_stall_watch(os.path.join(work, "stalls.txt"))
    try:
        env = dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb",
                   VELKARO_CONFIG_DIR=os.path.join(work, "cfg"),
                   VELKARO_DUMP_LAYOUT=os.path.join(work, "layout.txt"),
                   VELKARO_TRACE_STEPS=os.path.join(work, "steps.txt"))
        env.pop("WAYLAND_DISPLAY", None)
        if seed is not None:
            # The same break in every build: the deck dealt in order, the scatter seeded.
            env["VELKARO_TEST_DEAL"] = ",".join(str(c) for c in range(1, 53))
            env["VELKARO_TEST_SEED"] = str(seed)
        # The sound effects play as a player has them (the default), into SDL's silent driver.
        env["SDL_AUDIODRIVER"] = "dummy"
        os.makedirs(env["VELKARO_CONFIG_DIR"])
        with open(os.path.join(env["VELKARO_CONFIG_DIR"], "dravonel.ini"), "wb") as f:
            # StartUp=1 skips the hint of the day; the settings sheet still comes and gets Enter.
            f.write(("[Tip]\r\nStartUp=1\r\n[Option]\r\nComputer=0\r\nProMode=0\r\nShotMode=1\r\nMusic=0\r\n"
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
                apex_x = x
                break
        if apex_x is None:
            raise RuntimeError("no rack on the table")
        # The apex ball's widest column within half a ball of its left edge.
        probe = max(([y for y in range(oy + vh * 3 // 10, oy + vh * 85 // 100) if grab.rgb(x, y) != cloth]
                     for x in range(apex_x, apex_x + 13)), key=lambda ys: max(ys) - min(ys))
        apex_y = (min(probe) + max(probe)) // 2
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
        t0 = now_s()

        events = []  # (time, x0, y0, x1, y1) in root coordinates
        last_table = t0
        fd = d.fileno()
        # A pocketed ball changes the status bar while the others still roll: the shot's end is
        # the first change of the status bar after the trace shows every ball at rest.
        trace = StepTrace(env["VELKARO_TRACE_STEPS"], t0)
        while True:
            now = now_s()
            rested = trace.read_new()
            # A card shown for a pocketed ball stills the table for seconds while balls still move.
            if now - t0 > LIMIT_S or (rested is not None and now - max(last_table, rested) > QUIET_S):
                break
            if not d.pending_events():
                select.select([fd], [], [], 0.05)
            while d.pending_events():
                e = d.next_event()
                if e.type != d.extension_event.DamageNotify:
                    continue
                t = now_s()
                a = e.area
                x0, y0 = wx + a.x, wy + a.y
                events.append((t, x0, y0, x0 + a.width, y0 + a.height))
                if y0 < status_y:
                    last_table = t
            if rested is not None and any(e[2] >= status_y and e[0] > rested for e in events[-64:]):
                break
        trace.read_new()
        trace.close()
        d.damage_destroy(dmg)
        d.close()
        draws = trace.draws
        stalls = read_stalls(os.path.join(work, "stalls.txt"))
    finally:
        for w in watch:
            w.kill()
            w.wait()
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
    return analyse(updates, draws, stalls, t0)


class StepTrace:
    """The game's drawings after the release, read as the game writes them: draws holds
    (time, kind, ball, moving balls)."""

    def __init__(self, path, t0):
        self.file = open(path, encoding="ascii")
        self.t0 = t0
        self.draws = []
        self.partial = ""  # a line still being written
        self.rested = None

    def read_new(self):
        """Reads what was written since; returns the time every ball came to rest, or None."""
        lines = (self.partial + self.file.read()).split("\n")
        self.partial = lines.pop()
        for line in lines:
            fields = line.split()
            if len(fields) != 4 or int(fields[0]) / 1e9 < self.t0:
                continue
            dr = (int(fields[0]) / 1e9, fields[1], int(fields[2]), int(fields[3]))
            # At rest: nothing moves after something did (the stroke draws the ball at rest first).
            if self.rested is None and dr[3] == 0 and any(d[3] > 0 for d in self.draws[-1:]):
                self.rested = dr[0]
            self.draws.append(dr)
        return self.rested

    def close(self):
        self.file.close()


def analyse(updates, draws, stalls, t0):
    """Sets each ball drawn beside the first screen update after it (the one that shows it)."""
    times = [u[0] for u in updates]
    # The shot's steps: from the cue ball's first step (the stroke animation before it draws the
    # ball at rest) to the step that leaves no ball moving. A pocketed ball whose card is shown
    # holds the balls still meanwhile; that pause belongs to the shot.
    first = next((i for i, dr in enumerate(draws) if dr[2] == 0 and dr[3] > 0), None)
    if first is None:
        raise RuntimeError("the game's step trace shows no stroke (a build without it?)")
    rest = next((i for i in range(first, len(draws)) if draws[i][3] == 0), len(draws) - 1)
    steps = draws[first:rest + 1]

    def shown(t):
        i = bisect.bisect_left(times, t)
        return i if i < len(times) else None

    # The recording ends when the status bar changes; anything drawn after its last update is
    # the next turn's.
    steps = [dr for dr in steps if times and dr[0] < times[-1]]
    if not steps:
        raise RuntimeError("no step reached the screen")
    shown_at = [shown(dr[0]) for dr in steps]
    latencies = [(times[i] - dr[0]) * 1000 for dr, i in zip(steps, shown_at)]
    contact = next((k for k, dr in enumerate(steps) if dr[2] not in (0, -1)), len(steps))
    roll = {i for dr, i in zip(steps[:contact], shown_at[:contact]) if dr[2] == 0}
    scatter = {i for dr, i in zip(steps[contact:], shown_at[contact:]) if dr[3] > 9}

    lo, hi = shown_at[0], shown_at[-1]
    shot_times = times[lo:hi + 1]
    gaps = [(b - a) * 1000 for a, b in zip(shot_times, shot_times[1:])]
    # A long gap is the game's own (its pacing, a card shown) when nothing drawn in it waited for
    # the screen over LATE_MS. A step kept from the screen while a processor stalled is the
    # machine's: it counts as late only when it waited over LATE_MS without the stalled time.
    def stalled_ms(a, b):
        return sum(max(0.0, min(b, s1) - max(a, s0)) for s0, s1 in stalls) * 1000

    late = {}
    for dr, i, lat in zip(steps, shown_at, latencies):
        if lat > LATE_MS:
            late[i] = late.get(i, False) or lat - stalled_ms(dr[0], times[i]) > LATE_MS
    late_gaps = [k for k in range(lo + 1, hi + 1) if (times[k] - times[k - 1]) * 1000 > LATE_MS and k in late]
    if os.environ.get("MEASURE_DEBUG"):
        for dr, i, lat in zip(steps, shown_at, latencies):
            if lat > LATE_MS:
                print("late %.6f %8.1f %s ball %2d moving %2d shown %8.1f (%.1f ms)" % (
                    dr[0], (dr[0] - t0) * 1000, dr[1], dr[2], dr[3], (times[i] - t0) * 1000, lat), file=sys.stderr)
    span = shot_times[-1] - shot_times[0]
    return {
        "updates": len(shot_times),
        "rate": (len(shot_times) - 1) / span if span > 0 else 0.0,
        "gap_med": statistics.median(gaps) if gaps else 0.0,
        "gap_p95": percentile(gaps, 95),
        "gap_max": max(gaps) if gaps else 0.0,
        "late": sum(1 for k in late_gaps if late[k]),
        "stalled": sum(1 for k in late_gaps if not late[k]),
        "lat_max": max(latencies),
        "roll": len(roll),
        "scatter": len(scatter),
        "shot_ms": (steps[-1][0] - t0) * 1000,
        # Without the pauses in which no ball was drawn for over PAUSE_S (a pocketed ball's card
        # shown): the time the balls took to come to rest, comparable between breaks that pocket.
        "move_ms": (steps[-1][0] - t0 - sum(b[0] - a[0] for a, b in zip(steps, steps[1:])
                                            if b[0] - a[0] > PAUSE_S)) * 1000,
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", default=os.path.join(here, "..", "build", "dist", "dravonel"))
    parser.add_argument("--speeds", default="0,5,9")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--same-breaks", action="store_true",
                        help="play the same breaks in every run of the script (shot N: the deck in order, "
                             "the scatter seeded with N), so two builds can be compared shot for shot")
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    if not os.access(program, os.X_OK):
        sys.exit("measure-break: no program at %s (build first)" % program)

    header = "%-6s %-4s %8s %7s %7s %7s %5s %7s %7s %5s %8s %8s %8s" % (
        "speed", "shot", "upd/s", "gapmed", "gapp95", "gapmax", "late", "stalled", "latmax", "roll", "scatter",
        "shot ms", "move ms")
    print(header)
    row = "%-6d %-4s %8.1f %7.1f %7.1f %7.1f %5d %7d %7.1f %5d %8d %8.0f %8.0f"
    for speed in (int(s) for s in args.speeds.split(",")):
        results = []
        for run in range(args.runs):
            r = measure_one(program, speed, run + 1 if args.same_breaks else None)
            results.append(r)
            print(row % (speed, run + 1, r["rate"], r["gap_med"], r["gap_p95"], r["gap_max"], r["late"],
                         r["stalled"], r["lat_max"], r["roll"], r["scatter"], r["shot_ms"], r["move_ms"]), flush=True)
        m = {k: statistics.median(r[k] for r in results) for k in results[0]}
        print(row % (speed, "med", m["rate"], m["gap_med"], m["gap_p95"], m["gap_max"], m["late"], m["stalled"],
                     m["lat_max"],
                     m["roll"], m["scatter"], m["shot_ms"], m["move_ms"]), flush=True)


if __name__ == "__main__":
    main()
