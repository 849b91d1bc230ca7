#!/usr/bin/env python3
"""Idle CPU of the real program on a display, page by page, beside a bare Qt window.

usage: bench/idle_cpu.py BUILD_DIR [SECONDS]   (DISPLAY must name a running X server
with a window manager, e.g. Xvfb and openbox)

Starts BUILD_DIR/quenwick in a scratch folder holding the default archives
(BUILD_DIR/archives), waits until the pictures are unpacked, then shows each page
(F1..F4) and each Pokemon tab reachable by key (F5..F12) in turn and measures, over
SECONDS (default 20) of idleness each, the process's CPU time (the scheduler's
run time of every thread, /proc/PID/task/*/schedstat) and its wake-ups (voluntary + involuntary context
switches of every thread). Then the same for the two yardsticks of
BUILD_DIR/bench_probe_bare: a bare Qt window of the main window's size, and the same
window with a 100 x 50 picture changing every 50 ms as the logo does. Prints one line
per view: percent of one core and wake-ups per second.
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

def cpu_seconds(pid):
    # The scheduler's own account of every thread's time on a CPU (nanoseconds), finer
    # than the clock ticks of /proc/PID/stat.
    total = 0
    for sched in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        try:
            with open(sched) as f:
                total += int(f.read().split()[0])
        except FileNotFoundError:
            pass
    return total / 1e9


def wakeups(pid):
    total = 0
    for status in glob.glob(f"/proc/{pid}/task/*/status"):
        try:
            with open(status) as f:
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        total += int(line.split()[1])
        except FileNotFoundError:
            pass
    return total


def window_of(pid):
    out = subprocess.run(["xdotool", "search", "--pid", str(pid), "--onlyvisible", "--name", "."],
                         capture_output=True, text=True).stdout.split()
    return out[0] if out else None


def measure(pid, seconds):
    c0, w0, t0 = cpu_seconds(pid), wakeups(pid), time.monotonic()
    time.sleep(seconds)
    c1, w1, t1 = cpu_seconds(pid), wakeups(pid), time.monotonic()
    return 100 * (c1 - c0) / (t1 - t0), (w1 - w0) / (t1 - t0)


def key(window, name):
    subprocess.run(["xdotool", "windowactivate", "--sync", window], capture_output=True)
    subprocess.run(["xdotool", "key", "--window", window, name], capture_output=True)


def main():
    build = os.path.abspath(sys.argv[1])
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 20
    work = tempfile.mkdtemp(prefix="quenwick-idle-")
    for name in ("Data.rar", "RomImages.rar", "CrystalAnim.rar"):
        shutil.copy(os.path.join(build, "archives", name), work)
    env = dict(os.environ)
    prog = subprocess.Popen([os.path.join(build, "quenwick")], cwd=work, env=env)
    try:
        # The pictures: every archive unpacked once Data holds all of them.
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            time.sleep(0.5)
            anim = os.path.join(work, "Data", "Anim")
            if os.path.isdir(anim) and len(os.listdir(anim)) >= 2009:
                break
        time.sleep(3)
        window = None
        while window is None and time.monotonic() < deadline:
            window = window_of(prog.pid)
            time.sleep(0.2)
        views = [("Pokemon page", "F1")] + [(f"Pokemon tab F{n}", f"F{n}") for n in range(5, 13)]
        views += [("Moves page", "F2"), ("Items page", "F3"), ("Map page", "F4")]
        for label, k in views:
            if k.startswith("F") and int(k[1:]) >= 5:
                key(window, "F1")
            key(window, k)
            time.sleep(3)  # the message line returns to the ready text meanwhile
            cpu, wake = measure(prog.pid, seconds)
            print(f"{label:20s} {cpu:5.2f} % of a core  {wake:6.1f} wake-ups/s", flush=True)
        key(window, "Escape")
        # The window is gone before the key's release reaches it: release it here, or
        # the server repeats the key into the next program on this display.
        subprocess.run(["xdotool", "keyup", "Escape"], capture_output=True)
        prog.wait(timeout=30)
    finally:
        if prog.poll() is None:
            prog.kill()
    for label, args in (("bare Qt window", []), ("bare window + logo", ["logo"])):
        bare = subprocess.Popen([os.path.join(build, "bench_probe_bare")] + args, cwd=work, env=env)
        try:
            time.sleep(3)
            cpu, wake = measure(bare.pid, seconds)
            print(f"{label:20s} {cpu:5.2f} % of a core  {wake:6.1f} wake-ups/s", flush=True)
        finally:
            bare.kill()
            bare.wait()
    shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
